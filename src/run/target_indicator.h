#pragma once
#include <array>
#include <cstdint>

namespace kt {

// The target indicator: 20 blocks from left to right showing how far the typist is ahead of (blue)
// or behind (yellow, then red from block 10) the target pace, one block per step of difference.
struct TargetIndicator {
  static constexpr int kBlocks = 20;
  static constexpr uint32_t kOff = 0x8000000F;  // button face
  static constexpr uint32_t kAhead = 0xFF0000;
  static constexpr uint32_t kBehind = 0x0FFFFF;
  static constexpr uint32_t kFarBehind = 0x0000FF;

  float IndicatorLapTarget = 0;  // copy of the lap target taken at GO
  int IndicatorLastBlock = 0;    // n of the last tick
  std::array<uint32_t, kBlocks> blocks{};

  TargetIndicator() { blocks.fill(kOff); }

  // GO: the bar starts from the target of this run.
  void Go(float lapTarget);
  // All blocks off (READY).
  void Clear();
  // One tick: the seconds the typed positions may take at the target pace against the elapsed
  // seconds. Returns false when the bar was left as it was (a full bar is painted once).
  bool Tick(int position, float elapsedSeconds, float stepAhead, float stepBehind);
};

}  // namespace kt
