#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmSougou, the overall results, at the five display sizes: the four mode columns at one pitch
// per size, the overall frame with the level bar, the classes and OK. Size 4 lists the designed
// geometry, which the window takes from here at every opening. The window sizes itself by its
// factor (the layout's factor) after the layout; the level marker's Left is only its start.
const WindowLayout& OverallResultsLayout();

// The designed client size that the window's factor scales, in twips.
inline constexpr double kOverallClientWidth = 8310;
inline constexpr double kOverallClientHeight = 4440;

}  // namespace kt
