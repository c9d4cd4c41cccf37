#pragma once

// Judging one keystroke against the expected letters and pattern codes of a
// typing text. Shared by the run window and the weak-word drill: the drill's
// different handling of spelling markers is a MatchPolicy, its different
// reactions to the verdict are its caller's business.

#include <array>
#include <cstdint>
#include <span>

#include "core/pattern_code.h"

namespace kt {

struct MatchPolicy {
  // One pending marker for the next position instead of one per position;
  // a keystroke that the marker does not absorb drops it.
  bool markerSlot = false;
  // After ん typed as x, n no further n is absorbed.
  bool xBlocksAgainN = true;
  // A typed "_" is ignored rather than judged.
  bool underscoreIgnored = true;

  static constexpr MatchPolicy Run() { return {}; }
  static constexpr MatchPolicy Drill() { return {true, false, false}; }
};

// A typing text as the judging sees it, indexed by position. markers holds one
// marker per position and may be empty under the markerSlot policy.
struct TypingView {
  std::span<char> letters;       // '_' at a gap
  std::span<PatternCode> codes;  // kGapCode at a gap
  std::span<SpellingMarker> markers;
};

struct JudgeState {
  SpellingMarker slot = SpellingMarker::None;  // markerSlot policy
  bool xAbsorbed = false;
  bool awaitBackspace = false;
  char savedLetter = 0;
  PatternCode savedCode = 0;

  void Reset() { *this = JudgeState{}; }
};

enum class Verdict : uint8_t {
  Ignored,           // Backspace, "_": nothing happens
  Absorbed,          // an extra letter of a longer spelling, taken without moving on
  Accepted,          // the letter at the position (possibly rewritten) is typed
  GapAccepted,       // Space at a gap
  Miss,              // a wrong key
  BlockedMiss,       // any key but Backspace while a miss waits for Backspace
  BackspaceRelease,  // Backspace after a miss that needed it
};

struct Judgement {
  Verdict verdict = Verdict::Ignored;
  uint8_t letterMask = 0;  // bit i: the shown letter at position + i (i = 0..2) changed
  bool zSpelled = false;   // the y of a zy spelling was absorbed at the position
};

inline constexpr char16_t kKeyBackspace = 8;
inline constexpr char16_t kKeySpace = 32;

// Judges `key` at position `pos`. The rules rewrite letters and codes of the
// position and the two after it, and markers of the position and the next, so
// the arrays must reach that far.
Judgement JudgeKey(JudgeState& state, const TypingView& text, int pos, char16_t key,
                   bool missNeedsBackspace, const MatchPolicy& policy = MatchPolicy::Run());

}  // namespace kt
