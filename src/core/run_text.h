#pragma once
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "core/pattern_code.h"

namespace kt {

// One run's typing text: 400 positions in 8 laps of 50, each an expected letter and its pattern
// code, and the display cells of the same words. Arrays reach past the last position because markers
// are written one position beyond it and the last word's tail lies beyond the run; the cell arrays
// cover every cell an attempt can write before it is refused, not just the visible ones.
struct RunText {
  static constexpr int RunLength = 400;
  static constexpr int LapCount = 8;
  static constexpr int LapLength = 50;
  static constexpr int ArraySize = 501;  // positions 0..500
  static constexpr int MaxWords = 201;   // word ordinals 0..200
  static constexpr int GapWord = 400;    // PosWord of a gap

  static constexpr int VisibleCells = 264;  // 6 rows of 44
  static constexpr int CellsPerRow = 44;
  static constexpr int CellCount = 501;     // cells 0..500

  std::array<char, ArraySize> RunRomaji{};   // expected letter; '_' at a gap; '\0' where nothing was written
  std::array<char, ArraySize> RunPattern{};  // PatternCode of each position; kGapCode at a gap
  std::array<int, ArraySize> PosWord{};      // word ordinal; GapWord at a gap
  std::array<int64_t, ArraySize> PosTick{};  // tick when the position became current
  std::array<int64_t, ArraySize> MissTick{}; // tick of the position's latest miss
  std::array<SpellingMarker, ArraySize> SpellingMarkers{};
  std::array<bool, ArraySize> ZSpelled{};    // the zy spelling of じゃ, じゅ, じょ was typed here
  std::array<int, MaxWords> RunWordIndex{};  // word index in the mode's list
  std::array<QString, MaxWords> RunWordText;

  // Display cells: one per character of each word's text, then "_" after the word.
  std::array<QChar, CellCount> KanaText{};        // QChar() where nothing was written
  std::array<bool, CellCount> KanaPlaceName{};    // the cell belongs to a place name
  std::array<bool, CellCount> KanaMissed{};       // a miss happened while this was the current cell
  std::array<bool, CellCount> KanaLeftAligned{};  // drawn left-aligned instead of centred
};

// The run clock ticks every kRunClockMs and stops a run at its first tick past kRunLimitMs.
inline constexpr int64_t kRunClockMs = 50;
inline constexpr int64_t kRunLimitMs = 400000;

}  // namespace kt
