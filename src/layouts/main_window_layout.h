#pragma once
#include "layouts/layout_table.h"

namespace kt {

// frmMain at the five display sizes: hides the run display, sets the window's size (normal mode
// only), places every control with its font size, and shows the display again.
const WindowLayout& MainWindowLayout();

// LayoutCompact: the compact strip, applied right after the size layout of the same size.
const WindowLayout& MainCompactLayout();

// The controls that HideAllControls hides and ShowAllControls shows.
const std::vector<ControlRange>& MainRunDisplayControls();

// Where the flowing-characters panel stands at READY and how the run clock lifts it in the second
// half of a run, per display size (size 4 for a size outside 1..5).
struct PanelTravel {
  int topAtReady;
  int limit;  // moves while its top is greater than this
  int step;
};
PanelTravel PanelTravelFor(int displaySize);

// The compact strip's panel stands at its margin.
inline constexpr int kCompactPanelTop = 90;

// The romaji box of compact mode: where the letters around a miss are shown, relative to lblBack.
inline constexpr int kCompactBoxInsetLeft = 60;
inline constexpr int kCompactBoxInsetTop = 30;

}  // namespace kt
