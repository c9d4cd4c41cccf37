#include "run/accept_step.h"

namespace kt {

bool CodeCompletesCharacter(char code) {
  switch (code) {
    case '1':
    case '6':
    case '7':
    case '8':
    case '9':
    case 'z':
      return true;
    default:
      return false;
  }
}

namespace {

bool HasKanaCell(int cell) { return cell >= 0 && cell < kKanaCells; }

}  // namespace

void AcceptKey(RunProgress& progress, char code, KeyResult& result) {
  result.romajiMark = RomajiMark::Typed;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Normal;
  if (CodeCompletesCharacter(code)) {
    result.kanaMark = KanaMark::Completed;
    ++progress.kanaCursor;
  }
  ++progress.position;
}

void GapStep(RunProgress& progress, std::span<const char> letters, KeyResult& result) {
  const int p = progress.position;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Completed;
  ++progress.kanaCursor;
  result.romajiMark = RomajiMark::Typed;

  // The next word becomes bold, the one just typed normal again.
  result.boldOn = {p + 1, p};
  for (int i = p + 1; i < kRunLength && i <= p + kLapLength && letters[i] != '_'; ++i)
    result.boldOn.to = i;
  result.boldOff = {p, p - 1};
  for (int i = p - 1; i >= 0 && i >= p - kLapLength && letters[i] != '_'; --i)
    result.boldOff.from = i;

  ++progress.position;
}

void PostAccept(RunProgress& progress, std::span<const char> letters, std::span<int64_t> posTick,
                int64_t tick, KeyResult& result) {
  const int p = progress.position;
  posTick[p] = tick;
  if (p == 0 || p % kLapLength != 0) return;
  const int lap = p / kLapLength - 1;
  if (lap >= kLapCount || progress.lapClosed[lap]) return;
  progress.lapClosed[lap] = true;
  result.lapClosed = lap;
  if (lap == kLapCount - 1) {
    // The last word loses its bold before the run's end is drawn.
    const int last = kRunLength - 1;
    result.boldOff = {last + 1, last};
    for (int i = last; i >= kRunLength - kLapLength && letters[i] != '_'; --i)
      result.boldOff.from = i;
    result.runFinished = true;
  }
}

void MarkMiss(RunProgress& progress, KeyResult& result) {
  result.romajiMark = RomajiMark::Missed;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Missed;
  if (HasKanaCell(progress.kanaCursor)) progress.kanaMissed[progress.kanaCursor] = true;
}

void ReleaseMiss(RunProgress& progress, KeyResult& result) {
  result.romajiMark = RomajiMark::Restored;
  result.kanaCell = progress.kanaCursor;
  result.kanaMark = KanaMark::Normal;
}

}  // namespace kt
