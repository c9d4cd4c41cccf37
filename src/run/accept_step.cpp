#include "run/accept_step.h"

#include <algorithm>

namespace kt {
namespace {

// The cells of the word that ends at cell last, looking back no further than cell floor.
CellRange WordEndingAt(const RunText& text, int last, int floor) {
  CellRange word{last + 1, last};
  for (int i = last; i >= std::max(floor, 0) && text.RunRomaji[i] != kGapLetter; --i) word.from = i;
  return word;
}

}  // namespace

void AcceptKey(RunProgress& progress, const RunText& text, KeyResult& result) {
  result.romajiMark = RomajiMark::Typed;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Normal;
  if (AdvancesDisplayCursor(text.RunPattern[progress.position])) {
    result.kanaMark = KanaMark::Completed;
    ++progress.kanaCursor;
  }
  ++progress.position;
}

void GapStep(RunProgress& progress, const RunText& text, KeyResult& result) {
  const int p = progress.position;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Completed;
  ++progress.kanaCursor;
  result.romajiMark = RomajiMark::Typed;

  // The next word becomes bold, the one just typed normal again.
  result.boldOn = {p + 1, p};
  for (int i = p + 1;
       i < RunText::RunLength && i <= p + RunText::LapLength && text.RunRomaji[i] != kGapLetter;
       ++i)
    result.boldOn.to = i;
  result.boldOff = WordEndingAt(text, p - 1, p - RunText::LapLength);

  ++progress.position;
}

void PostAccept(RunProgress& progress, RunText& text, int64_t tick, KeyResult& result) {
  const int p = progress.position;
  text.PosTick[p] = tick;
  if (p == 0 || p % RunText::LapLength != 0) return;
  const int lap = p / RunText::LapLength - 1;
  if (lap >= RunText::LapCount || progress.lapClosed[lap]) return;
  progress.lapClosed[lap] = true;
  result.lapClosed = lap;
  if (lap == RunText::LapCount - 1) {
    // The last word loses its bold before the end of the run is drawn.
    result.boldOff = WordEndingAt(text, RunText::RunLength - 1, RunText::RunLength - RunText::LapLength);
    result.runFinished = true;
  }
}

void MarkMiss(RunProgress& progress, RunText& text, KeyResult& result) {
  result.romajiMark = RomajiMark::Missed;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Missed;
  if (progress.kanaCursor >= 0 && progress.kanaCursor < RunText::CellCount)
    text.KanaMissed[progress.kanaCursor] = true;
}

void ReleaseMiss(const RunProgress& progress, KeyResult& result) {
  result.romajiMark = RomajiMark::Restored;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Normal;
}

}  // namespace kt
