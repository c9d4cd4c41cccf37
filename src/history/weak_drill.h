#pragma once
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "history/drill_judge.h"
#include "run/run_text_builder.h"
#include "words/word_entry.h"

namespace kt {

// Seconds per keystroke of the mode's best run (its total / 400), rounded to the three decimals the
// window shows; without a run, those of the empty place 1.
float DrillTargetSpeed(float bestTime);

// The time limit of a drill: the target pace over the word's model romaji and one Space, ten times.
float DrillLimitOf(float targetSpeed, int modelLetters);

// What a drill that ran out of time says, by the positions reached of the total.
QString TimeOverVerdict(int done, int total);

// Where the word box stands, from the time since Start: its Top in twips inside the drill frame,
// and whether the drill has run out of time (the box has passed its limit and stops).
struct DrillBox {
  double top = 0;
  bool timedOut = false;
};
DrillBox DrillBoxAt(int64_t elapsedMs, float limit, double scale);
// The box's place before and between drills.
double DrillBoxRestTop(double scale);

enum class DrillState : uint8_t { Idle, Prepared, Running, TimedOut, Overcome };

// What one typed character did to the drill: the judging's verdict and reactions, and the steps
// that followed an accepted letter or gap.
struct DrillKey : DrillKeyResult {
  bool moved = false;     // the position (and perhaps the display cell) moved on
  bool overcome = false;  // the final Space: the word is overcome
};

// One drill of a weak word: the word typed ten times, each followed by Space, against a time limit.
// It lays out the text with the run's spelling rules, judges keys with the run's judging under the
// drill's policy and works out the clock from ticks; the window only shows what it says.
class WeakDrill {
 public:
  static constexpr int kRepetitions = 10;
  static constexpr int kPositions = 1001;  // ten repetitions of the longest word fit with room
  static constexpr int kCells = 301;

  // Lays out ten repetitions of the word; the limit follows the target pace. False (and Idle) when
  // the word has no letters that can be laid out.
  bool Prepare(const WordEntry& word, const SpellingSettings& spelling, float targetSpeed);
  // Back to no drill at all.
  void Clear();
  // Starts the clock; false when nothing is prepared or there is no time limit to run against.
  bool Start(int64_t tick);
  // One clock tick: the box's place; at the limit the drill stops as timed out.
  DrillBox Tick(int64_t tick, double scale);
  // One typed character (8 Backspace, 32 Space); judged only while the clock runs.
  DrillKey Key(char16_t key, const DrillJudgeSettings& settings);

  DrillState State() const { return state_; }
  bool Running() const { return state_ == DrillState::Running; }
  float Limit() const { return limit_; }
  int Position() const { return position_; }
  int Total() const { return total_; }  // index of the final gap
  int CellOffset() const { return cellOffset_; }
  // The expected letter at a position ('_' a gap, 0 past the end) and the display cell's character
  // ('_' a gap cell, QChar() past the end).
  char Letter(int position) const;
  QChar Cell(int cell) const;
  const DrillJudge& Judging() const { return judge_; }

 private:
  std::array<char, kPositions + 2> letters_{};  // the judging looks two positions ahead
  std::array<PatternCode, kPositions + 2> codes_{};
  std::array<QChar, kCells> cells_{};
  DrillJudge judge_;
  DrillState state_ = DrillState::Idle;
  float limit_ = 0;
  int total_ = 0;
  int position_ = 0;
  int cellOffset_ = 0;
  int64_t startTick_ = 0;
};

}  // namespace kt
