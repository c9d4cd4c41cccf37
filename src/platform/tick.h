#pragma once
#include <cstdint>

namespace kt {

// Milliseconds on one monotonic clock, counted from the first call in this process. Run times are
// differences of these ticks; never keep them in a 32-bit float.
int64_t NowTick();

// The monotonic clock's own reading, in ms, at tick 0.
int64_t MonotonicMsAtTickZero();

// Milliseconds on the boot-time clock, which also counts time spent suspended. Comparing its
// progress with NowTick's tells a run whose clock was stopped while the machine slept.
int64_t BootTick();

}  // namespace kt
