#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmKeikoku at the five display sizes: the message and the OK button, and in normal mode the box's
// own size with the button centred across it. In compact mode the box takes its size from the main
// window, so the layout leaves it alone.
const WindowLayout& WarningBoxLayout();

}  // namespace kt
