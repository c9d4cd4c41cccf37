#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmWebrkg, the ranking view: one designed geometry at every display size (the view never scales).
// The histogram bars and markers are placed by the view from its counts.
const WindowLayout& RankingViewLayout();

// frmLoad, the borderless loading box shown while the view loads.
const WindowLayout& LoadingBoxLayout();

}  // namespace kt
