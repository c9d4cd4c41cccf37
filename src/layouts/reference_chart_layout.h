#pragma once
#include <array>

#include "layouts/layout_table.h"

namespace kt {

// frmReference, the reference chart, at the five display sizes: its client area, the white table
// box with the header, the ten value rows and the three rules, and OK with the formula note below
// it. Size 4 lists the designed geometry, which the window takes from here at every opening.
const WindowLayout& ReferenceChartLayout();

// The caption label (Label90 index) of each value row, by the row's cell index 0..9.
inline constexpr std::array<int, 10> kReferenceRowCaption{0, 1, 2, 3, 7, 4, 5, 6, 11, 15};

}  // namespace kt
