#pragma once
#include "layouts/layout_table.h"

namespace kt {

// FormSoufu at the five display sizes: every control at its designed place × the controls' factor on
// the 15-twip grid, with the departures of the design, and the fonts 9 and 9.75 by size. The window's
// factor (its height and the copy notice) is the layout's factor; the width follows the main window.
const WindowLayout& EntryFormLayout();

// frmCopyOK at the five display sizes: its two controls and its client size.
const WindowLayout& CopyNoticeLayout();

}  // namespace kt
