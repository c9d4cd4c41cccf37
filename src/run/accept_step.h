#pragma once

// What follows a judged keystroke in a run: advancing the position and the
// display cursor, stamping times, closing laps. Everything the run display
// has to change is handed back as data in a KeyResult.

#include <array>
#include <cstdint>

#include "core/run_text.h"
#include "run/keystroke_judge.h"

namespace kt {

// Run state that the matcher and the accept step advance; cleared at GO.
struct RunProgress {
  int position = 0;    // current typing position, 400 = the run is complete
  int kanaCursor = 0;  // current display cell
  int missCount = 0;
  std::array<bool, RunText::LapCount> lapClosed{};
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
};

// The outcome of one keystroke and what the run display must change for it.
// After an advance the window greys romaji cell `position`, applies kanaMark
// to display cell kanaCell and refreshes the flowing panel from the cursor.
// Cells position + i with bit i of letterMask show their new letter from
// RunRomaji (in the chosen case); an absorbed key may also have changed the
// current one.
struct KeyResult {
  Verdict verdict = Verdict::Ignored;
  int position = 0;        // the position judged
  uint8_t letterMask = 0;  // bit i: the letter of romaji cell position + i changed
  RomajiMark romajiMark = RomajiMark::None;  // for romaji cell `position`
  int kanaCell = -1;                         // the display cell concerned (the cursor when judged)
  KanaMark kanaMark = KanaMark::None;
  CellRange boldOn;            // romaji cells to set bold (the word after a gap)
  CellRange boldOff;           // romaji cells to set to normal weight
  int lapClosed = -1;          // lap 0..7 to close with EndLap, after the display changes
  bool runFinished = false;    // position 400 reached; no further key is judged
  bool missLimitStop = false;  // the miss limit stopped the run; no further key is judged

  bool advanced() const { return verdict == Verdict::Accepted || verdict == Verdict::GapAccepted; }
};

// A letter was accepted at progress.position.
void AcceptKey(RunProgress& progress, const RunText& text, KeyResult& result);

// Space was accepted at the gap at progress.position.
void GapStep(RunProgress& progress, const RunText& text, KeyResult& result);

// After AcceptKey or GapStep: stamp the new position's tick and close the lap
// that it ends.
void PostAccept(RunProgress& progress, RunText& text, int64_t tick, KeyResult& result);

// Display part of a miss at progress.position.
void MarkMiss(RunProgress& progress, RunText& text, KeyResult& result);

// Display part of the Backspace that releases a miss.
void ReleaseMiss(const RunProgress& progress, KeyResult& result);

}  // namespace kt
