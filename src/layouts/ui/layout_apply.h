#pragma once
#include "layouts/main_window_layout.h"

class QWidget;

namespace kt {

// The one step that turns a layout table's entry into widget geometry: twips to pixels, and the
// font size when the entry has one (the font's family and weight stay).
void ApplyPlacement(QWidget* widget, const TwipsRect& rect, int fontPoints = 0);

}  // namespace kt
