#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/run_text.h"

namespace kt {

// Where run times come from. Production reads the process clocks; tests drive exact numbers.
class TickSource {
 public:
  virtual ~TickSource() = default;
  virtual int64_t Now() const = 0;   // monotonic ms
  virtual int64_t Boot() const = 0;  // boot-time ms, counting suspended time too
  // The monotonic clock's own reading at tick 0, where a window system that stamps its events with
  // that clock puts tick 0; none where the ticks count on a clock of their own.
  virtual std::optional<int64_t> MonotonicAtZero() const { return std::nullopt; }
  // The boot-time clock at `tick`, read beside the ticks: a hold of the program since that tick
  // then counts on both clocks alike.
  int64_t BootAt(int64_t tick) const { return Boot() - (Now() - tick); }
};

class SystemTicks : public TickSource {
 public:
  // stampsOnThisMachine: the window system stamps its events on this machine's monotonic clock.
  explicit SystemTicks(bool stampsOnThisMachine = false) : stampsOnThisMachine_(stampsOnThisMachine) {}
  int64_t Now() const override;
  int64_t Boot() const override;
  std::optional<int64_t> MonotonicAtZero() const override;

 private:
  bool stampsOnThisMachine_;
};

// What one countdown tick does. figure is 3, 2 or 1 for kFigure.
struct CountdownStep {
  enum Kind { kNothing, kFigure, kGo };
  Kind kind = kNothing;
  int figure = 0;
};

// countdownDelay 1..4, ticks in ms. A tick that arrives late goes to GO for any value at or below 0,
// so a countdown never stalls.
CountdownStep CountdownAt(int countdownDelay, int64_t readyTick, int64_t startTick);

// " 3", "   2", "     1" in the normal window; the bare digit in compact mode.
QString CountdownCaption(int figure, bool compact);

constexpr int64_t kLapLimitMs = 99900;  // a lap of exactly 99.900 s is still accepted

inline bool LapTooSlow(int64_t lapMs) { return lapMs > kLapLimitMs; }
inline bool RunTooLong(int64_t elapsedMs) { return elapsedMs > kRunLimitMs; }

// The timing-integrity guard: the run's monotonic total against the boot-time clock over the same
// span. They may differ by 0.5 s plus 1 % of the total; more means the machine slept or the clock
// jumped, and the run is not recorded.
bool TimingIsSound(int64_t monotonicMs, int64_t bootMs);

// The run's clock: time zero, the lap ends and the second clock for the guard.
class RunClock {
 public:
  void Start(int64_t startTick, int64_t bootTick);

  // Closes lap k (0..7) at tick and returns its length in ms.
  int64_t CloseLap(int k, int64_t tick);

  int64_t ElapsedMs(int64_t tick) const { return tick - startTick_; }
  int64_t StartTick() const { return startTick_; }
  int64_t LapEndTick(int k) const { return lapEndTick_[size_t(k)]; }

  // The guard over the whole run, after lap 8 has closed; bootTick is read with the lap's end.
  bool RunIsSound(int64_t bootTickAtEnd) const;

 private:
  int64_t startTick_ = 0;
  int64_t bootAtStart_ = 0;
  std::array<int64_t, 8> lapEndTick_{};
};

// When a key of the run was typed, on the run's ticks. A busy machine can hold keys back and hand
// them over at once; the window system stamps each event as it comes (ms on a clock of its own, 32
// bits that wrap; 0 when it has none). A stamp is placed by a pairing of the stamps' clock with the
// ticks: the monotonic clock the ticks count on, where the display is on this machine and the latest
// event agrees with it; else the latest event that came sooner than the pairing says, or that came
// later while the program was free to take it (the stamps' clock fell behind, or jumped). A stamp is
// believed only where its lateness is explained: the event came promptly, or the program itself was
// held from before the moment the stamp gives. Only a believed stamp makes a key handled after GO a
// countdown key. A stamp only ever moves a key earlier than its handling: never before the last
// recorded tick, never more than kMaxHeldMs before its handling. A key without a stamp or one behind
// the stamp before takes the handling moment.
class KeyStamps {
 public:
  static constexpr int64_t kMaxHeldMs = 5000;
  // How late the program may take an event, or run its 50 ms timer again, while it is free.
  static constexpr int64_t kPromptMs = 100;

  // The stamps' reading at tick 0 if they count on the ticks' monotonic clock.
  void OwnClockAt(int64_t stampAtTickZero);
  // The program waits at READY, taking each event as it comes.
  void Idle();
  // The program ran its countdown or run clock at `tick`, or built a run's text.
  void Ran(int64_t tick);
  // A stamped event handled at handledTick (the press that starts a run, a key): it refines the
  // pairing.
  void Seen(int64_t handledTick, uint64_t stamp);
  // startTick: the tick that started the run; goTick: its first position's.
  void Start(int64_t startTick, int64_t goTick);
  // When the key was typed; none for a key typed before the run started.
  std::optional<int64_t> MomentOf(int64_t handledTick, uint64_t stamp);
  // The run recorded a key at `tick`: no later key may lie before it.
  void Recorded(int64_t tick);

 private:
  // A stamp and the tick it lies on.
  struct Pairing {
    int64_t tick = 0;
    uint32_t stamp = 0;
    // Where a stamp lies, taken as the one of its 32-bit wraps nearest the handling moment, so that
    // any time since the pairing is bridged.
    int64_t Predict(uint32_t s, int64_t handledTick) const {
      const uint32_t stampAtHandling = stamp + uint32_t(handledTick - tick);
      return handledTick + int64_t(int32_t(s - stampAtHandling));
    }
  };
  enum class OwnClock { kNone, kUnchecked, kBelieved };
  // Whether the program explains why an event typed at `at` was handled only at handledTick: it
  // came promptly, or the program was held from before it was typed.
  bool Explained(int64_t at, int64_t handledTick) const {
    return at + kPromptMs >= (idle_ ? handledTick : free_);
  }

  OwnClock own_ = OwnClock::kNone;
  Pairing ownClock_;
  std::optional<Pairing> seen_;
  bool idle_ = true;
  int64_t ran_ = 0;   // the program's latest timer tick
  int64_t free_ = 0;  // the latest moment it is known to have been taking events
  bool stamped_ = false;  // a stamp has been seen: lastStamp_ holds it
  uint32_t lastStamp_ = 0;
  int64_t start_ = 0;
  int64_t floor_ = 0;
};

// Every way a countdown or a run ends early.
enum class RunStop {
  Escape,          // Esc or the やり直し menus
  ModeChosen,      // a practice mode chosen during a countdown or run
  WeakDrillOpened, // the weak-word drill opened during a countdown or run
  LapTooSlow,
  RunTooLong,
  MissLimit,
  GuardRejected,
};

struct StopPlan {
  bool stopRunClockFirst = false;  // Timer1 off before anything else
  bool keyPreviewOff = false;
  bool interruptedLine = false;    // AppendAbortLine before the reset
  QString warning;                 // the warning box's text after the reset; empty = none
  bool guardMessage = false;       // the guard's own message box after the reset
};

// runClockRunning: Timer1 was on when the stop came (Esc during a countdown records nothing).
StopPlan PlanStop(RunStop stop, bool runClockRunning, int missLimit);

QString GuardMessageText();

// The target line after a run; lapTarget 0 means no target.
struct TargetResult {
  QString text;
  uint32_t textColor = 0;       // 0x00BBGGRR
  uint32_t indicatorColor = 0;  // the first indicator block
};
TargetResult JudgeTarget(float lapTarget, float total);

}  // namespace kt
