#pragma once
#include "layouts/layout_table.h"

namespace kt {

// The place dialog frmDialog at sizes 1, 2, 3 and 5: every control at its designed place scaled by
// the main window's family of factors and rounded to 15 twips, and its font size; size 4 gives the
// designed places and keeps the designed fonts. Labels that fit
// their size to their caption get only their place. The layout's factor is the dialog's own (the
// dialog family): the dialog scales its designed 6000 x 1845 client area and the result's shifts by it.
const WindowLayout& PlaceDialogLayout();

}  // namespace kt
