/*
 * Seeds a 64-bit Mersenne Twister from four words of the system's random device and draws uniform
 * indexes from it.
 */
#include "platform/random.h"

namespace kt {

Random MakeProcessRandom() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return Random(seed);
}

int DrawIndex(Random& random, int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

}  // namespace kt
