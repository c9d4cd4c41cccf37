#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmRireki, the practice-results calendar, at the five display sizes: its size, the header band,
// the column frames, the fifteen day rows, the totals band, the bottom line and the page buttons.
// Size 4 lists the designed geometry, which the window takes from here at every opening.
const WindowLayout& PracticeResultsLayout();

// The day rows: row r stands at CalendarRowTop(size) + CalendarRowPitch(size) x r. A size outside
// 1..5 is the designed size.
int CalendarRowTop(int displaySize);
int CalendarRowPitch(int displaySize);
// How much lower a level drawn in the fixed-pitch font stands, at the sizes whose page fill
// re-places the level cells (1, 2 and 3); 0 elsewhere.
int CalendarLevelNudge(int displaySize);
// Whether the page fill re-places the level cells of the rows it fills.
bool CalendarReplacesLevels(int displaySize);

// Height in pixels of the triangle of the page buttons' glyphs at the size.
int PageGlyphHeight(int displaySize);

}  // namespace kt
