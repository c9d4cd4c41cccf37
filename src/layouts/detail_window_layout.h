#pragma once
#include "layouts/layout_table.h"

namespace kt {

// FormD, the record-detail window, at the five display sizes: its size, every control with its font
// size, the letter grid, the lap column and its separators, the word and slow-romaji rows and the
// graph panel. Size 4 is the designed geometry (the window applies it for a size outside 1..5).
const WindowLayout& DetailWindowLayout();

}  // namespace kt
