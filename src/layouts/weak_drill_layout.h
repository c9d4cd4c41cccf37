#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmNigate, the weak-word drill, at the five display sizes: every control at its designed place ×
// the window's factor on the 15-twip grid, the three cell rows by their own first place and pitch, the
// departures of the design, and the fonts by their designed size. Size 4 is the design itself, which
// the window takes from here at every opening. The window's own size is the main window's and is not
// part of the layout; the factor is the drill's SizeScale, which scales the word box's track.
const WindowLayout& WeakDrillLayout();

// The word box's track inside the drill frame, in designed twips (× SizeScale): it rests at the top,
// falls to the bottom over the time limit, and a drill times out once the box passes the limit.
inline constexpr int kDrillBoxRestTop = 360;
inline constexpr int kDrillBoxTravel = 2520;
inline constexpr int kDrillBoxLimitTop = 2865;
inline constexpr int kDrillBoxStopTop = 2880;

}  // namespace kt
