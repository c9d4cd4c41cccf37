#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace kt {

// One run's typing text: 400 positions in 8 laps of 50, each an expected letter and its pattern
// code. Arrays reach past the last position because markers are written one position beyond it.
struct RunText {
  static constexpr int RunLength = 400;
  static constexpr int LapCount = 8;
  static constexpr int LapLength = 50;
  static constexpr int ArraySize = 501;  // positions 0..500
  static constexpr int MaxWords = 201;   // word ordinals 0..200
  static constexpr int GapWord = 400;    // PosWord of a gap

  std::array<char, ArraySize> RunRomaji{};   // expected letter; '_' at a gap
  std::array<char, ArraySize> RunPattern{};  // PatternCode of each position
  std::array<int, ArraySize> PosWord{};      // word ordinal; GapWord at a gap
  std::array<int64_t, ArraySize> PosTick{};  // tick when the position became current
  std::array<int64_t, ArraySize> MissTick{}; // tick of the position's latest miss
  std::array<int, MaxWords> RunWordIndex{};  // word index in the mode's list
  std::array<QString, MaxWords> RunWordText;
};

}  // namespace kt
