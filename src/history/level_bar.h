#pragma once
#include <QString>
#include <cstdint>

namespace kt {

// Where the total points lie within the band of the overall level: the next better level at the
// left end, the next worse one at the right, a marker as far from the left tick as points are
// still missing, and the level's box on the side away from the marker.
struct LevelBar {
  bool Zs = false;  // ZS has no better level: only its note is shown, the whole bar is hidden
  QString LeftLabel, RightLabel;
  QString LeftFont, RightFont;  // the font the level lookup gives each code
  int32_t RemainingPoints = 0;  // threshold of the better level - total
  int32_t NeededPoints = 0;     // shown after "上のレベルまであと": RemainingPoints + 1
  bool LeftBox = false;
  bool RightBox = false;
  bool MarkerShown = false;
  double MarkerLeftTwips = 0;  // left edge of "▼" inside the frame
};

// The note that replaces the bar at ZS.
QString ZsNote();

// The bar for an overall level code (as the level lookup gives it for the overall time), the
// total points and the window's size factor. An unknown code gives a hidden bar (Zs false and
// nothing shown).
LevelBar LevelBarOf(const QString& levelCode, int32_t totalPoints, float sizeFactor);

}  // namespace kt
