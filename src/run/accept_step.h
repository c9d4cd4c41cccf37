#pragma once

// What follows a judged keystroke in a run: advancing the position and the
// display cursor, stamping times, closing laps. Everything the run display
// has to change is handed back as data in a KeyResult.

#include <array>
#include <cstdint>
#include <span>

#include "run/keystroke_judge.h"

namespace kt {

inline constexpr int kRunLength = 400;
inline constexpr int kLapLength = 50;
inline constexpr int kLapCount = 8;
inline constexpr int kKanaCells = 281;  // display cells 0..280

// Run state that the matcher and the accept step advance; cleared at GO.
struct RunProgress {
  int position = 0;    // current typing position, 400 = the run is complete
  int kanaCursor = 0;  // current display cell
  int missCount = 0;
  std::array<bool, kKanaCells> kanaMissed{};    // a miss happened while the cell was current
  std::array<bool, kRunLength + 1> zSpelled{};  // じゃ etc. typed with z and y, at the vowel
  std::array<bool, kLapCount> lapClosed{};
};

enum class RomajiMark : uint8_t {
  None,
  Typed,     // grey &H808080
  Missed,    // red
  Restored,  // back to the mode colour after Backspace
};

enum class KanaMark : uint8_t {
  None,
  Normal,     // its normal colour (takes away a miss's red)
  Completed,  // light grey &HC0C0C0; the display cursor moved to the next cell
  Missed,     // red
};

struct CellRange {
  int from = 0;
  int to = -1;  // inclusive; to < from when empty
  bool empty() const { return to < from; }
  int size() const { return empty() ? 0 : to - from + 1; }
};

struct KeyResult {
  Verdict verdict = Verdict::Ignored;
  int position = 0;        // the position judged
  uint8_t letterMask = 0;  // bit i: the letter of romaji cell position + i changed
  RomajiMark romajiMark = RomajiMark::None;  // for romaji cell `position`
  int kanaCell = -1;                         // the display cell concerned (the cursor when judged)
  KanaMark kanaMark = KanaMark::None;
  CellRange boldOn;          // romaji cells to set bold
  CellRange boldOff;         // romaji cells to set to normal weight
  int lapClosed = -1;        // lap 0..7 to close with EndLap
  bool runFinished = false;  // position 400 reached
  bool missLimitStop = false;

  bool rewritten() const { return letterMask != 0; }
  bool advanced() const { return verdict == Verdict::Accepted || verdict == Verdict::GapAccepted; }
};

// Does an accepted letter with this code complete a display character?
bool CodeCompletesCharacter(char code);

// A letter was accepted at progress.position.
void AcceptKey(RunProgress& progress, char code, KeyResult& result);

// Space was accepted at the gap at progress.position. letters: the run's letters.
void GapStep(RunProgress& progress, std::span<const char> letters, KeyResult& result);

// After AcceptKey or GapStep: stamp the new position's tick and close a lap
// that it ends.
void PostAccept(RunProgress& progress, std::span<const char> letters, std::span<int64_t> posTick,
                int64_t tick, KeyResult& result);

// Display part of a miss at progress.position.
void MarkMiss(RunProgress& progress, KeyResult& result);

// Display part of the Backspace that releases a miss.
void ReleaseMiss(RunProgress& progress, KeyResult& result);

}  // namespace kt
