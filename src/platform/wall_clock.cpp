/*
 * Converts the clock's current time to seconds since midnight, keeping milliseconds as the
 * fraction.
 */
#include "platform/wall_clock.h"

namespace kt {

double WallClock::secondsSinceMidnight() const {
  return now().time().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace kt
