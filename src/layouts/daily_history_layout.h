#pragma once
#include <array>

#include "layouts/layout_table.h"

namespace kt {

// frmAllRireki, the daily history browser: one designed geometry at every display size. The
// captions over the run list and the averages under it stand over the columns of the list's
// fixed-pitch rows.
const WindowLayout& DailyHistoryLayout();

// The columns of a run row of the list, in half-width cells of its fixed-pitch font: line number,
// mode, total, level, laps 1..8, misses and place, with one blank cell before each but the first.
inline constexpr std::array<int, 14> kRunRowColumnCells = {4, 8, 7, 2, 6, 6, 6, 6, 6, 6, 6, 6, 2, 2};

// The first cell of column c, and the cells of a whole row.
constexpr int RunRowColumnStart(int c) {
  int start = 0;
  for (int i = 0; i < c; ++i) start += kRunRowColumnCells[size_t(i)] + 1;
  return start;
}
constexpr int RunRowCells() { return RunRowColumnStart(int(kRunRowColumnCells.size()) - 1) + kRunRowColumnCells.back(); }

}  // namespace kt
