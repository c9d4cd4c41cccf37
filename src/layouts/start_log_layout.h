#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmKidou, the monthly start-log browser: one designed geometry at every display size.
const WindowLayout& StartLogLayout();

}  // namespace kt
