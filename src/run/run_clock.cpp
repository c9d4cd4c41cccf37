#include "run/run_clock.h"

#include <algorithm>

#include "platform/number_format.h"
#include "platform/tick.h"
#include "run/keystroke_matcher.h"
#include "run/run_colors.h"

namespace kt {

int64_t SystemTicks::Now() const { return NowTick(); }
int64_t SystemTicks::Boot() const { return BootTick(); }
std::optional<int64_t> SystemTicks::MonotonicAtZero() const {
  if (!stampsOnThisMachine_) return std::nullopt;
  return MonotonicMsAtTickZero();
}

namespace {

// Rounds toward minus infinity, as the integer part of a negative countdown value must.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

void KeyStamps::OwnClockAt(int64_t stampAtTickZero) {
  own_ = OwnClock::kUnchecked;
  ownClock_ = {0, uint32_t(stampAtTickZero)};
}

void KeyStamps::Idle() { idle_ = true; }

void KeyStamps::Ran(int64_t tick) {
  // A timer that comes on time shows the program took events since its previous tick; one that
  // comes late shows only that the program was held.
  if (idle_) free_ = tick;
  else if (tick - ran_ <= kPromptMs) free_ = ran_;
  idle_ = false;
  ran_ = tick;
}

void KeyStamps::Seen(int64_t handledTick, uint64_t stamp) {
  if (stamp == 0) return;
  const auto s = uint32_t(stamp);
  stamped_ = true;
  lastStamp_ = s;
  if (own_ != OwnClock::kNone) {
    // Both clocks count whole ms, so the same clock can say 1 ms too late. An event ahead of its
    // handling, or later than the program explains, leaves the clock unbelieved until one agrees.
    const int64_t at = ownClock_.Predict(s, handledTick);
    own_ = at <= handledTick + 1 && Explained(at, handledTick) ? OwnClock::kBelieved : OwnClock::kUnchecked;
  }
  // An event handled sooner than the pairing says, or as soon within the drift its age allows
  // (1 ms a second), takes over; so does one whose lateness the program does not explain.
  const int64_t at = seen_ ? seen_->Predict(s, handledTick) : handledTick;
  if (!seen_ || handledTick - at <= (handledTick - seen_->tick) / 1024 || !Explained(at, handledTick))
    seen_ = Pairing{handledTick, s};
}

void KeyStamps::Start(int64_t startTick, int64_t goTick) {
  start_ = startTick;
  floor_ = goTick;
}

std::optional<int64_t> KeyStamps::MomentOf(int64_t handledTick, uint64_t stamp) {
  if (stamp == 0) return handledTick;
  const auto s = uint32_t(stamp);
  const bool behind = stamped_ && int32_t(s - lastStamp_) < 0;
  Seen(handledTick, stamp);
  if (behind) return handledTick;
  // The pairing now places this stamp where it is believed, or at the handling moment.
  const int64_t at = (own_ == OwnClock::kBelieved ? ownClock_ : *seen_).Predict(s, handledTick);
  if (at < start_) return std::nullopt;
  return std::clamp(std::max(at, handledTick - kMaxHeldMs), std::min(floor_, handledTick), handledTick);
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
