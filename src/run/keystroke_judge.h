#pragma once

// Judging one keystroke against the expected letters and pattern codes of a
// typing text. Shared by the run window and the weak-word drill: the drill's
// different handling of spelling markers is a MatchPolicy, its different
// reactions to the verdict are its caller's business.

#include <array>
#include <cstdint>
#include <span>

namespace kt {

enum class SpellingMarker : uint8_t {
  None,
  AgainN,   // againn: one extra n is absorbed (nn for a single-n ん)
  AgainH,   // againh: shi
  AgainS,   // agains: tsu
  AgainW,   // againw: whi, whe
  AgainFa,  // againfa: fwa, fwo
  AgainFi,  // againfi: fwi, fyi, fwe, fye
  AgainJa,  // againja: jya, jyu, jye, jyo
  JaKanji,  // jakanji: z starts zya inside a kanji reading
  JaKana,   // jakana: z starts zya for a kana of its own
  Who,      // who
  UloUxo,   // ulouxo: l or x after u at ウォ
};

const char* SpellingMarkerName(SpellingMarker marker);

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

// Markers may be set one position past the last typed one: a word-final ん at
// position 399 marks position 400.
inline constexpr int kMarkerPositions = 402;

struct JudgeState {
  std::array<SpellingMarker, kMarkerPositions> markers{};  // per position
  SpellingMarker slot = SpellingMarker::None;              // markerSlot policy
  bool xAbsorbed = false;
  bool awaitBackspace = false;
  char savedLetter = 0;
  char savedCode = 0;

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

const char* VerdictName(Verdict verdict);

struct Judgement {
  Verdict verdict = Verdict::Ignored;
  uint8_t letterMask = 0;  // bit i: the shown letter at position + i (i = 0..2) changed
  bool zSpelled = false;   // the y of a zy spelling was absorbed at the position

  bool rewritten() const { return letterMask != 0; }
};

inline constexpr char16_t kKeyBackspace = 8;
inline constexpr char16_t kKeySpace = 32;

// Judges `key` at position `pos` of the text. letters and codes are indexed by
// position; a gap has the letter '_' and the code 0. The text must extend at
// least two positions past `pos` (the rules rewrite the next two positions).
Judgement JudgeKey(JudgeState& state, std::span<char> letters, std::span<char> codes, int pos,
                   char16_t key, bool missNeedsBackspace,
                   const MatchPolicy& policy = MatchPolicy::Run());

}  // namespace kt
