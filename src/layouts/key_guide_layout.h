#pragma once
#include "layouts/layout_table.h"

namespace kt {

// KeyGuid at the sizes 1, 2, 3 and 5: the 52 key buttons, then the window scaled by the guide's
// factor. Size 4 keeps the designed geometry.
const WindowLayout& KeyGuideLayout();

// The designed geometry of the buttons, for the window to be built at.
std::vector<Assignment> KeyGuideDesignedLayout();

// The part of the window that the factor scales.
inline constexpr int kKeyGuideScaledWidth = 4635;
inline constexpr int kKeyGuideScaledHeight = 1665;
inline constexpr int kKeyGuideClientWidth = 4620;
inline constexpr int kKeyGuideClientHeight = 1680;

}  // namespace kt
