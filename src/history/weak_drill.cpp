/*
 * Works out a weak-word drill's pace, time limit, verdict and falling box, and runs the drill as a
 * state machine. Prepare clears and lays out ten repetitions (Prepared), and Start records the
 * tick (Running). Tick moves the box and may end the drill as TimedOut, and Key judges a character
 * and ends it as Overcome after the final gap. Tick and Key do nothing outside Running.
 */
#include "history/weak_drill.h"

#include <cmath>
#include <memory>

#include "core/run_text.h"
#include "layouts/weak_drill_layout.h"

namespace kt {

// Example: 57.2 s gives 57.2 / 400 = 0.143 per keystroke; 50 s gives 0.125.
float DrillTargetSpeed(float bestTime) {
  // Rounded as a number, halves away from zero, exactly as "#0.000" shows it: never read back
  // from the shown text.
  return float(std::round(double(bestTime) / 400 * 1000) / 1000);
}

// Example: pace 0.125 and 6 model letters give 0.125 × 7 × 10 = 8.75 s.
float DrillLimitOf(float targetSpeed, int modelLetters) { return targetSpeed * float(modelLetters + 1) * 10; }

// With 100 positions, reaching 69 gives the first verdict, 75 the second, 85 the third and 90 or
// more the last.
QString TimeOverVerdict(int done, int total) {
  if (done < total * 0.7) return QStringLiteral("話になりません");
  if (done < total * 0.8) return QStringLiteral("練習が足りません");
  if (done < total * 0.9) return QStringLiteral("この調子で練習してください");
  return QStringLiteral("もう少しで克服です");
}

double DrillBoxRestTop(double scale) { return kDrillBoxRestTop * scale; }

DrillBox DrillBoxAt(int64_t elapsedMs, float limit, double scale) {
  DrillBox box;
  // A limit that is not positive, or NaN, keeps the box at rest and never times out.
  if (!(limit > 0)) return {DrillBoxRestTop(scale), false};
  // The box falls linearly from its rest top: at 4 s of an 8 s limit it has covered half of
  // kDrillBoxTravel, all scaled.
  box.top = double(elapsedMs) / 1000 / limit * kDrillBoxTravel * scale + kDrillBoxRestTop * scale;
  if (box.top > kDrillBoxLimitTop * scale) {
    box.top = kDrillBoxStopTop * scale;
    box.timedOut = true;
  }
  return box;
}

void WeakDrill::Clear() {
  letters_.fill(0);
  codes_.fill(kGapCode);
  cells_.fill(QChar());
  // A new word starts with no judging left over from an abandoned drill (an x absorbed, a Backspace
  // awaited).
  judge_.Clear();
  state_ = DrillState::Idle;
  limit_ = 0;
  total_ = position_ = cellOffset_ = 0;
}

bool WeakDrill::Prepare(const WordEntry& word, const SpellingSettings& spelling, float targetSpeed) {
  Clear();
  // One repetition with the run's layout rules: the word's letters, then its gap.
  auto one = std::make_unique<RunText>();
  // The positions of one repetition: its letters and the trailing gap.
  const int length = AppendWordPositions(*one, word, 0, 0, spelling);
  const int cellsPerWord = int(word.WordText.size()) + 1;
  // A single position is only the gap; a layout that would overflow either array is refused,
  // leaving the drill Idle after Clear.
  if (length <= 1 || length * kRepetitions > kPositions || cellsPerWord * kRepetitions > kCells) return false;
  for (int r = 0; r < kRepetitions; ++r) {
    for (int p = 0; p < length; ++p) {
      letters_[size_t(r * length + p)] = one->RunRomaji[size_t(p)];
      codes_[size_t(r * length + p)] = one->RunPattern[size_t(p)];
    }
    for (int c = 0; c < cellsPerWord; ++c)
      cells_[size_t(r * cellsPerWord + c)] = c + 1 < cellsPerWord ? word.WordText[c] : QLatin1Char('_');
  }
  // Example: 7 positions per repetition give 70 positions, so the final gap is at 69.
  total_ = length * kRepetitions - 1;
  // The limit counts the model romaji letters, not the laid-out positions.
  limit_ = DrillLimitOf(targetSpeed, int(word.WordRomaji.size()));
  state_ = DrillState::Prepared;
  return true;
}

bool WeakDrill::Start(int64_t tick) {
  if (state_ != DrillState::Prepared || !(limit_ > 0)) return false;
  position_ = 0;
  judge_.Start();
  startTick_ = tick;
  state_ = DrillState::Running;
  return true;
}

DrillBox WeakDrill::Tick(int64_t tick, double scale) {
  if (state_ != DrillState::Running) return {DrillBoxRestTop(scale), false};
  const DrillBox box = DrillBoxAt(tick - startTick_, limit_, scale);
  if (box.timedOut) state_ = DrillState::TimedOut;
  return box;
}

DrillKey WeakDrill::Key(char16_t key, const DrillJudgeSettings& settings) {
  DrillKey result;
  if (state_ != DrillState::Running) return result;
  static_cast<DrillKeyResult&>(result) = judge_.Judge(letters_, codes_, position_, key, settings);
  if (result.accepted()) {
    // An accepted letter moves the display cell only when its pattern code says so.
    if (AdvancesDisplayCursor(codes_[size_t(position_)])) ++cellOffset_;
    ++position_;
    result.moved = true;
  } else if (result.gapAccepted()) {
    ++cellOffset_;
    ++position_;
    result.moved = true;
    // After the final gap the next position still holds Clear's 0, which marks the word overcome.
    if (letters_[size_t(position_)] == 0) {
      state_ = DrillState::Overcome;
      result.overcome = true;
    }
  }
  return result;
}

char WeakDrill::Letter(int position) const {
  return position >= 0 && position < kPositions ? letters_[size_t(position)] : 0;
}

QChar WeakDrill::Cell(int cell) const { return cell >= 0 && cell < kCells ? cells_[size_t(cell)] : QChar(); }

}  // namespace kt
