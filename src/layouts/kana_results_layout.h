#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmRomeBetu, the per-kana results, at the five display sizes: the three frames with their
// caption, value and bar columns on one row grid per size, the page marks, the two separators and
// the button column. Size 4 lists the designed geometry, which the window takes from here at every
// opening. The window's own size is the main window's and is not part of the layout; its factor is
// the scale of the bars' full lengths.
const WindowLayout& KanaResultsLayout();

}  // namespace kt
