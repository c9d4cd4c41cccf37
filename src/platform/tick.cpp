/*
 * Counts process ticks from a steady-clock reading taken once, and reads the boot-time clock for
 * comparison with them.
 */
#include "platform/tick.h"

#include <chrono>
#include <ctime>

namespace kt {

namespace {

std::chrono::steady_clock::time_point TickZero() {
  // Set on the first call only; the language makes this initialisation happen once, even across
  // threads.
  static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

}  // namespace

int64_t NowTick() {
  using namespace std::chrono;
  const steady_clock::time_point start = TickZero();
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() -
         duration_cast<milliseconds>(start.time_since_epoch()).count();
}

// steady_clock counts on CLOCK_MONOTONIC here, from its zero.
int64_t MonotonicMsAtTickZero() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(TickZero().time_since_epoch()).count();
}

bool StampsOnThisMachine(QStringView platformName, QStringView display) {
  if (platformName.startsWith(u"wayland")) return true;
  if (platformName != u"xcb") return false;
  if (display.startsWith(u'/')) return true;  // the path of a socket
  // The host is the text before the last colon, so ":0.0" gives an empty host, while any other
  // name, localhost included, means a network display.
  const qsizetype colon = display.lastIndexOf(u':');
  if (colon < 0) return false;
  const QStringView host = display.left(colon);
  return host.isEmpty() || host == u"unix";
}

int64_t BootTick() {
  timespec ts{};
  // Where the boot-time clock cannot be read, the ordinary tick stands in, so comparing the two
  // shows no sleep.
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) return NowTick();
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace kt
