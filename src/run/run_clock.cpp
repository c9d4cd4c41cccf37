#include "run/run_clock.h"

#include <algorithm>

#include "platform/number_format.h"
#include "platform/tick.h"
#include "run/keystroke_matcher.h"
#include "run/run_colors.h"

namespace kt {

int64_t SystemTicks::Now() const { return NowTick(); }
int64_t SystemTicks::Boot() const { return BootTick(); }
std::optional<int64_t> SystemTicks::MonotonicAtZero() const { return MonotonicMsAtTickZero(); }

namespace {

// Rounds toward minus infinity, as the integer part of a negative countdown value must.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

void KeyStamps::PairWith(int64_t tick, uint32_t stamp) {
  pairTick_ = tick;
  pairStamp_ = stamp;
}

void KeyStamps::OwnClockAt(int64_t stampAtTickZero) {
  pairing_ = Pairing::kOwnClockUnchecked;
  PairWith(0, uint32_t(stampAtTickZero));
}

void KeyStamps::Seen(int64_t handledTick, uint64_t stamp) {
  if (stamp == 0) return;
  const auto s = uint32_t(stamp);
  stamped_ = true;
  lastStamp_ = s;
  // How much later the event was handled than the pairing says it happened. Both clocks count
  // whole ms, so the same clock can say 1 ms too late.
  const int64_t late = pairing_ == Pairing::kNone ? 0 : handledTick - Predict(s, handledTick);
  switch (pairing_) {
    case Pairing::kOwnClockUnchecked:
      if (late < -1 || late > kMaxHeldMs) break;
      pairing_ = Pairing::kOwnClock;
      [[fallthrough]];
    case Pairing::kOwnClock:
      if (late >= -1) return;
      break;
    case Pairing::kSeen:
      // Kept while it is the sooner, by more than the drift its age allows (1 ms a second).
      if (late > (handledTick - pairTick_) / 1024) return;
      break;
    case Pairing::kNone:
      break;
  }
  pairing_ = Pairing::kSeen;
  PairWith(handledTick, s);
}

void KeyStamps::Start(int64_t goTick) { floor_ = goTick; }

int64_t KeyStamps::MomentOf(int64_t handledTick, uint64_t stamp) {
  if (stamp == 0) return handledTick;
  const auto s = uint32_t(stamp);
  const bool behind = stamped_ && int32_t(s - lastStamp_) < 0;
  if (pairing_ == Pairing::kOwnClockUnchecked) Seen(handledTick, stamp);  // checked before it is used
  const bool paired = pairing_ == Pairing::kOwnClock || pairing_ == Pairing::kSeen;
  const int64_t at = paired && !behind ? Predict(s, handledTick) : handledTick;
  Seen(handledTick, stamp);
  const int64_t earliest = std::max(floor_, handledTick - kMaxHeldMs);
  return std::clamp(at, std::min(earliest, handledTick), handledTick);
}

void KeyStamps::Recorded(int64_t tick) { floor_ = std::max(floor_, tick); }

CountdownStep CountdownAt(int countdownDelay, int64_t readyTick, int64_t startTick) {
  // v = Int(delay - (start - ready) / 1000), in whole ms so that 1000 ms is exactly 1 s.
  const int64_t v = FloorDiv(int64_t(countdownDelay) * 1000 - (startTick - readyTick), 1000);
  if (v <= 0) return {CountdownStep::kGo, 0};
  if (v <= 3) return {CountdownStep::kFigure, int(v)};
  return {};
}

QString CountdownCaption(int figure, bool compact) {
  if (compact) return QString::number(figure);
  switch (figure) {
    case 3: return QStringLiteral(" 3");
    case 2: return QStringLiteral("   2");
    case 1: return QStringLiteral("     1");
    default: return QString();
  }
}

bool TimingIsSound(int64_t monotonicMs, int64_t bootMs) {
  const int64_t diff = monotonicMs > bootMs ? monotonicMs - bootMs : bootMs - monotonicMs;
  const int64_t total = monotonicMs > bootMs ? monotonicMs : bootMs;
  // diff <= 500 + total / 100, kept in integers.
  return diff * 100 <= 50000 + total;
}

void RunClock::Start(int64_t startTick, int64_t bootTick) {
  startTick_ = startTick;
  bootAtStart_ = bootTick;
  lapEndTick_.fill(0);
}

int64_t RunClock::CloseLap(int k, int64_t tick) {
  lapEndTick_[size_t(k)] = tick;
  const int64_t from = k == 0 ? startTick_ : lapEndTick_[size_t(k - 1)];
  return tick - from;
}

bool RunClock::RunIsSound(int64_t bootTickAtEnd) const {
  return TimingIsSound(lapEndTick_[7] - startTick_, bootTickAtEnd - bootAtStart_);
}

QString GuardMessageText() { return QStringLiteral("計時に異常があったため、この記録は保存しません。"); }

StopPlan PlanStop(RunStop stop, bool runClockRunning, int missLimit) {
  StopPlan plan;
  switch (stop) {
    case RunStop::Escape:
      plan.interruptedLine = runClockRunning;
      break;
    case RunStop::ModeChosen:
    case RunStop::WeakDrillOpened:
      break;
    case RunStop::LapTooSlow:
      plan.warning = QStringLiteral("遅過ぎます。始めからやり直してください。");
      break;
    case RunStop::RunTooLong:
      plan.stopRunClockFirst = true;
      plan.keyPreviewOff = true;
      plan.interruptedLine = true;
      plan.warning = QStringLiteral("    遅過ぎます。始めからやり直してください。");
      break;
    case RunStop::MissLimit:
      plan.keyPreviewOff = true;
      plan.interruptedLine = true;
      plan.warning = MissLimitWarningText(missLimit);
      break;
    case RunStop::GuardRejected:
      plan.guardMessage = true;
      break;
  }
  return plan;
}

TargetResult JudgeTarget(float lapTarget, float total) {
  TargetResult r;
  if (lapTarget * 8 > total) {
    r.text = QStringLiteral("目標達成！");
    r.textColor = run_colors::kRed;
    r.indicatorColor = run_colors::kBlue;
  } else {
    r.text = QStringLiteral("目標まであと　") + FormatNumber(double(total - lapTarget * 8) + 0.001, u"#0.000") +
             QStringLiteral("　秒");
    r.textColor = run_colors::kBlack;
    r.indicatorColor = run_colors::kYellow;
  }
  return r;
}

}  // namespace kt
