#pragma once
#include <vector>

#include "layouts/main_window_layout.h"

namespace kt {

// The place dialog frmDialog: client area 6000 x 1845 twips at the designed size 4. Each entry names
// a control by its object name ("Label6_1" for Label6(1)); labels that fit their size to their
// caption carry a width and height of 0. Font points of 0 keep the designed size.
struct PlaceDialogLayout {
  double controlFactor = 1;  // the controls follow the main window's family of factors
  double dialogFactor = 1;   // the dialog's own size and the result's shifts follow the dialog family
  int clientWidth = 6000;    // designed client size scaled by the dialog factor
  int clientHeight = 1845;
  std::vector<PlacedControl> controls;  // in the order the layout sets them
};

// Sizes 1, 2, 3 and 5 scale every designed value and round it to 15 twips; size 4, and any size
// outside 1..5, is the designed geometry.
PlaceDialogLayout PlaceDialogLayoutFor(int displaySize);

}  // namespace kt
