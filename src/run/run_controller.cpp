#include "run/run_controller.h"

#include <algorithm>

#include "core/level.h"
#include "core/pattern_code.h"
#include "core/shared_state.h"
#include "layouts/main_window_layout.h"
#include "platform/date_format.h"
#include "platform/number_format.h"
#include "platform/wall_clock.h"

namespace kt {
namespace {

// The elapsed-time box shows tenths, while the run and once it ends.
QString KeikaText(float seconds) { return QStringLiteral(" ") + FormatNumber(seconds, u"##0.0"); }

}  // namespace

RunController::RunController(SharedState& state, const TickSource& ticks, const WallClock& clock)
    : state_(state), ticks_(ticks), clock_(clock) {
  if (const std::optional<int64_t> zero = ticks.MonotonicAtZero()) keyStamps_.OwnClockAt(*zero);
}

bool RunController::LowerCase() const { return state_.RomajiCase() == 1; }

bool RunController::Compact() const { return state_.CompactMode() != 0; }

void RunController::Reset() {
  phase_ = RunPhase::Ready;
  ElapsedSeconds = 0;
  labels = RunLabels{};
  keikaTenth_ = -1;
  display.compact = Compact();
  labels.panelTop = ReadyPanelTop();

  std::fill_n(text.RunRomaji.begin(), RunText::RunLength, '\0');
  std::fill_n(text.RunPattern.begin(), RunText::RunLength, kGapCode);
  text.KanaText.fill(QChar());
  text.KanaLeftAligned.fill(false);
  // The mode's colour for this run, read once rather than on every key.
  modeColor_ = uint32_t(state_.ModeColor.toULongLong());
  display.Reset(modeColor_);
  matcher_.Reset();
  CurrentRun.Lap.fill(0);
  keyStamps_.Idle();
}

bool RunController::Build(const RunTextBuilder& builder) {
  phase_ = RunPhase::Building;
  if (!builder || !builder(text, state_)) return false;
  phase_ = RunPhase::Countdown;
  ReadyTick = ticks_.Now();
  keyStamps_.Ran(ReadyTick);
  return true;
}

bool RunController::CountdownTick() {
  if (phase_ != RunPhase::Countdown) return false;
  const int64_t startTick = ticks_.Now();
  keyStamps_.Ran(startTick);
  const CountdownStep step = CountdownAt(CountdownDelay, ReadyTick, startTick);
  if (step.kind == CountdownStep::kFigure) {
    labels.label3 = CountdownCaption(step.figure, false);
    display.ShowCountdownFigure(CountdownCaption(step.figure, true));
    return false;
  }
  if (step.kind != CountdownStep::kGo) return false;
  Go(startTick);
  return true;
}

// The compact strip keeps its panel at the strip's top.
int RunController::ReadyPanelTop() const {
  return display.compact ? kCompactPanelTop : PanelTravelFor(state_.DisplaySize()).topAtReady;
}

void RunController::Go(int64_t startTick) {
  phase_ = RunPhase::Running;
  // The size can change at READY, after the reset placed the panel.
  labels.panelTop = ReadyPanelTop();
  clock.Start(startTick, ticks_.BootAt(startTick));
  labels.lapTimesVisible = true;
  display.Go(text, LowerCase(), state_.FlowingCharsOff);
  if (DisplayUpdated) DisplayUpdated();
  // PosTick(0) is read after the grids are filled; the first lap counts from StartTick.
  const int64_t goTick = ticks_.Now();
  matcher_.Start(MatchSettingsOf(state_), goTick);
  keyStamps_.Start(startTick, goTick);
  labels.label3 = QStringLiteral(" GO!");
  labels.label3Color = run_colors::kRed;
}

void RunController::InputSeen(uint64_t stamp) { keyStamps_.Seen(ticks_.Now(), stamp); }

RunController::KeyOutcome RunController::Key(char16_t key, uint64_t stamp) {
  KeyOutcome out;
  if (phase_ != RunPhase::Running) return out;  // the gate: only while the run clock runs
  // A key that a believed stamp places in the countdown is ignored as one handled there is, however
  // late it comes.
  const std::optional<int64_t> typed = keyStamps_.MomentOf(ticks_.Now(), stamp);
  if (!typed) return out;
  const int64_t moment = *typed;
  const KeyResult r = matcher_.MatchKey(key, moment);
  out.verdict = r.verdict;
  display.ApplyKey(r, text, KanaCursor(), LowerCase(), modeColor_);
  labels.missNo = QString::number(MissCount());
  int64_t reached = moment;
  if (r.verdict == Verdict::Accepted || r.verdict == Verdict::GapAccepted) {
    // A key without a stamp reaches its position once it is drawn, as GO stamps the first one; a
    // stamped key when it was typed, so that a slow drawing moves no time to its neighbour.
    if (DisplayUpdated) DisplayUpdated();
    if (stamp == 0) reached = ticks_.Now();
    text.PosTick[size_t(Position())] = reached;
    keyStamps_.Recorded(reached);
  }
  if (r.missLimitStop) {
    out.stop = RunStop::MissLimit;
    return out;
  }
  if (r.lapClosed < 0) return out;
  out.stop = EndLap(r.lapClosed, reached);
  if (out.stop) return out;
  if (r.lapClosed == 7) {
    out.finished = true;
    return out;
  }
  // Only a run that goes on swaps the panel: after a stop the window already stands at READY.
  if (r.lapClosed == 3 && !state_.FlowingCharsOff) display.SwapPanelRows();
  return out;
}

std::optional<RunStop> RunController::EndLap(int k, int64_t end) {
  // A lap ends with the position its last key reached: a key the machine held back closes it that
  // much earlier, on both clocks of the guard.
  const int64_t bootAtEnd = ticks_.BootAt(end);
  const int64_t lapMs = clock.CloseLap(k, end);
  if (LapTooSlow(lapMs)) return RunStop::LapTooSlow;
  const float lapSeconds = float(double(lapMs) / 1000.0);
  CurrentRun.Lap[size_t(k)] = lapSeconds;
  labels.lapMarks[size_t(k)] = true;
  labels.lapTime[size_t(k)] = QStringLiteral(" ") + FormatNumber(lapSeconds, u"#0.000");
  if (k < 7) return std::nullopt;

  phase_ = RunPhase::Finishing;
  float total = 0;
  for (float lap : CurrentRun.Lap) total += lap;
  CurrentRun.Time = total;
  labels.keikaTime = KeikaText(total);
  if (!clock.RunIsSound(bootAtEnd)) return RunStop::GuardRejected;

  CurrentRun.Misses = MissCount();
  CurrentRun.Date = FormatStamp(clock_.now(), u"yy.mm.dd");
  LevelOf(state_, CurrentRun.Time);
  labels.label10 = state_.LevelCode;
  labels.label10Font = state_.LevelFontName;
  if (LapTarget != 0) {
    labels.label9Visible = true;
    labels.target = JudgeTarget(LapTarget, CurrentRun.Time);
  }
  display.RedrawAfterRun(text);
  return std::nullopt;
}

std::optional<RunStop> RunController::ClockTick() {
  if (phase_ != RunPhase::Running) return std::nullopt;
  const int64_t now = ticks_.Now();
  keyStamps_.Ran(now);
  const int64_t elapsedMs = clock.ElapsedMs(now);
  ElapsedSeconds = float(double(elapsedMs) / 1000.0);
  // The figure shows tenths, rounded half up: it is formatted again only for a new tenth.
  const int64_t tenth = elapsedMs >= 0 ? (elapsedMs + 50) / 100 : -1;
  if (tenth < 0 || tenth != keikaTenth_) labels.keikaTime = KeikaText(ElapsedSeconds);
  keikaTenth_ = tenth;
  if (Position() >= 200 && !display.compact) {
    const PanelTravel travel = PanelTravelFor(state_.DisplaySize());
    if (labels.panelTop > travel.limit) labels.panelTop -= travel.step;
  }
  if (RunTooLong(elapsedMs)) return RunStop::RunTooLong;
  return std::nullopt;
}

}  // namespace kt
