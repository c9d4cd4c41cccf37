#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmAllRireki, the daily history browser: one designed geometry at every display size. The
// captions over the run list and the averages under it stand over the columns of the list's
// fixed-pitch rows.
const WindowLayout& DailyHistoryLayout();

}  // namespace kt
