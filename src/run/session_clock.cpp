#include "run/session_clock.h"

#include <cmath>

namespace kt {

QString SessionClockCaption(double nowSeconds, float sessionSeconds) {
  float elapsed = float(nowSeconds) - sessionSeconds;
  if (elapsed < 0) elapsed += 86400;
  // Halves go to the even neighbour (the default rounding mode).
  const long long whole = std::llrint(elapsed);
  const long long hours = whole / 3600;
  const long long minutes = (whole / 60) % 60;
  return QStringLiteral("%1時間 %2分 経過(&J)").arg(hours, 2, 10, QChar(u'0')).arg(minutes, 2, 10, QChar(u'0'));
}

}  // namespace kt
