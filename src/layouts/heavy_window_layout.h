#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmHeavy, the heavy-user comparison: one designed geometry at every display size. The grid of
// figures stands in the picture box Picture1 (its cells placed inside it), the load button, the
// progress row and the run count below it.
const WindowLayout& HeavyWindowLayout();

// The top of a row of the grid inside Picture1: 0 the whole run, 1..8 the laps, 9 and 10 the
// projections.
int HeavyRowTop(int row);

}  // namespace kt
