#include "run/target_indicator.h"

#include <cstddef>

namespace kt {

void TargetIndicator::Go(float lapTarget) {
  IndicatorLapTarget = lapTarget;
  IndicatorLastBlock = 0;
}

void TargetIndicator::Clear() { blocks.fill(kOff); }

bool TargetIndicator::Tick(int position, float elapsedSeconds, float stepAhead, float stepBehind) {
  const float target = IndicatorLapTarget / 50 * float(position);
  const bool behind = target - elapsedSeconds < 0;
  const float steps = behind ? (elapsedSeconds - target) / stepBehind : (target - elapsedSeconds) / stepAhead;
  // A step of 0 from a damaged settings file would divide by zero: such a bar is simply full.
  const int n = steps >= float(kBlocks) || !(steps == steps) ? kBlocks : int(steps);
  IndicatorLastBlock = n;
  auto colourOf = [&](int block) { return !behind ? kAhead : block < 10 ? kBehind : kFarBehind; };
  if (n >= kBlocks) {
    // A full bar is painted once and then left while its last block stays lit.
    if (blocks[kBlocks - 1] != kOff) return false;
    for (int b = 0; b < kBlocks; ++b) blocks[std::size_t(b)] = colourOf(b);
    return true;
  }
  for (int b = 0; b < kBlocks; ++b) blocks[std::size_t(b)] = b <= n ? colourOf(b) : kOff;
  return true;
}

}  // namespace kt
