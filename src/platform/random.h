#pragma once
#include <cstdint>
#include <random>

namespace kt {

// One generator per process, seeded once; tests pass their own seeded one.
using Random = std::mt19937_64;

Random MakeProcessRandom();

// A uniform integer in [0, count); count must be positive.
int DrawIndex(Random& random, int count);

}  // namespace kt
