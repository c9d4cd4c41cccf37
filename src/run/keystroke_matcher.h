#pragma once

// The run window's keystroke matcher: judges each key of a run against its
// RunText, advances the position, stamps ticks, counts misses and reports what
// the window has to show and do. No widgets: the window turns a KeyResult into
// colours, texts, EndLap calls, the beep and the warning box.

#include <QString>
#include <cstdint>

#include "run/accept_step.h"
#include "run/keystroke_judge.h"

namespace kt {

struct MatchSettings {
  bool missNeedsBackspace = false;  // MissNeedsBackspace
  int missLimit = 99;               // MissLimit: the run stops at MissLimit + 1 misses
};

struct SharedState;
// The settings as they stand at GO.
MatchSettings MatchSettingsOf(SharedState& state);

// Text of the warning box when the miss limit stops a run.
QString MissLimitWarningText(int missLimit);

class KeystrokeMatcher {
 public:
  explicit KeystrokeMatcher(RunText& text) : text_(text) {}

  // Clears the position, the display cursor, the misses, the markers and the
  // judging state; no key is judged until Start. MissTick and PosTick are kept,
  // as readers of MissTick compare it with PosTick.
  void Reset();
  // GO: Reset, then stamps PosTick(0) and judges keys from here on.
  void Start(const MatchSettings& settings, int64_t goTick);
  // The run clock stopped (Esc, a lap or time limit, a reset): keys are ignored.
  void Stop() { running_ = false; }
  bool Running() const { return running_; }

  // One character keystroke (8 = Backspace, 32 = Space) at `tick`.
  KeyResult MatchKey(char16_t key, int64_t tick);

  const RunProgress& Progress() const { return progress_; }
  int Position() const { return progress_.position; }
  int MissCount() const { return progress_.missCount; }

 private:
  void CountMiss(KeyResult& result);

  RunText& text_;
  MatchSettings settings_;
  JudgeState judge_;
  RunProgress progress_;
  bool running_ = false;
};

}  // namespace kt
