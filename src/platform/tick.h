#pragma once
#include <QStringView>
#include <cstdint>

namespace kt {

// Milliseconds on one monotonic clock, counted from the first call in this process: the whole ms
// of the clock now less those of that call, so that a tick and a stamp of that clock agree. Run times are
// differences of these ticks; never keep them in a 32-bit float.
int64_t NowTick();

// The monotonic clock's own reading, in ms, at tick 0.
int64_t MonotonicMsAtTickZero();

// Whether the window system stamps its events on this machine's monotonic clock: an X display
// reached through a socket of this machine does (":0", "unix:0"), one reached over the network
// ("host:0", also an ssh-forwarded "localhost:10") counts on its own machine's clock; a Wayland
// compositor's socket is on this machine.
bool StampsOnThisMachine(QStringView platformName, QStringView display);

// Milliseconds on the boot-time clock, which also counts time spent suspended. Comparing its
// progress with NowTick's tells a run whose clock was stopped while the machine slept.
int64_t BootTick();

}  // namespace kt
