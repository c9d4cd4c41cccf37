#pragma once

// The weak-word drill's keystroke judging: the run's judge under the drill's policy (one pending
// spelling marker, a typed "_" judged, the againn marker regardless of an absorbed x), with the
// drill's own reactions: nothing is counted or timed, a miss only turns the current cells red and
// beeps, and while a miss waits for Backspace every other key only beeps.

#include <cstdint>
#include <span>

#include "core/pattern_code.h"
#include "run/keystroke_judge.h"

namespace kt {

struct SharedState;

struct DrillJudgeSettings {
  bool missNeedsBackspace = false;  // MissNeedsBackspace
  bool soundOff = false;            // SoundOff
};

DrillJudgeSettings DrillJudgeSettingsOf(const SharedState& state);

// What the drill window does after one keystroke.
struct DrillKeyResult {
  Verdict verdict = Verdict::Ignored;
  // Bit i: the letter at position + i was rewritten. An absorbed key that rewrote the current
  // letter (bit 0) shows it in the first romaji cell at once; after an advance the strip is redrawn.
  uint8_t letterMask = 0;
  bool beep = false;           // a miss, or a key refused while waiting for Backspace; never when SoundOff
  bool markMissed = false;     // the first kana cell and the first romaji cell turn red
  bool restoreColours = false; // Backspace released a miss: first kana cell black, first romaji cell ModeColor

  // The letter at the position was typed: the accept step (AdvanceDrillDisplay) follows.
  bool accepted() const { return verdict == Verdict::Accepted; }
  // Space at a gap: the gap step follows.
  bool gapAccepted() const { return verdict == Verdict::GapAccepted; }
};

class DrillJudge {
 public:
  // The window's load: every part of the judging state.
  void Clear() { state_.Reset(); }
  // A drill starts: the pending marker goes.
  void Start() { state_.slot = SpellingMarker::None; }
  // Preparing a drill, Retry, Esc and closing the window end a wait for Backspace.
  void ClearAwaitBackspace() { state_.awaitBackspace = false; }
  bool AwaitingBackspace() const { return state_.awaitBackspace; }

  // Judges `key` (8 = Backspace, 32 = Space) at `position` of the drill text, whose letters are "_"
  // at a gap and whose codes are kGapCode there. The rules rewrite letters and codes at the
  // position and the two after it, so both spans must reach position + 2 (a RunText's RunRomaji
  // and RunPattern do for any drill).
  DrillKeyResult Judge(std::span<char> letters, std::span<PatternCode> codes, int position, char16_t key,
                       const DrillJudgeSettings& settings);

  const JudgeState& State() const { return state_; }

 private:
  JudgeState state_;
};

}  // namespace kt
