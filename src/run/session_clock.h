#pragma once
#include <QString>

namespace kt {

// The caption of the popup's session clock: how long the program has run, "01時間 05分 経過(&J)".
// nowSeconds and sessionSeconds are seconds since midnight; a start before midnight adds one day.
QString SessionClockCaption(double nowSeconds, float sessionSeconds);

}  // namespace kt
