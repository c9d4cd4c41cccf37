#pragma once
#include "layouts/layout_table.h"

namespace kt {

// FormT, the top-15 window, at the five display sizes: its size, the title block, the column
// headers, the fourteen column boxes of the rows with every row cell, the lower list with its
// "Possible" figure, and the points and OK. Size 4 lists the designed geometry, which the window
// takes from here at every opening; at sizes 1..3 and 5 the designed fonts give way to the sizes'
// whole points.
const WindowLayout& Top15WindowLayout();

// The rows of the fifteen: row i stands at i x pitch + origin inside its column box. A size
// outside 1..5 is the designed size.
int RankRowPitch(int displaySize);
int RankRowOrigin(int displaySize);
// How much lower a level drawn in the fixed-pitch font stands than the other cells of its row.
int LevelFontOffset(int displaySize);

}  // namespace kt
