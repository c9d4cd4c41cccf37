#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ranking/ranking_data.h"

namespace kt {

inline constexpr int kLevelBarCount = 39;

// Participants per level bar of one histogram.
struct LevelCounts {
  std::array<int, kLevelBarCount> bars{};
  bool zfPlus = false;  // a code faster than ZF was counted into bar 38

  // Counts a level text; ZS and texts outside the bar table count nowhere.
  void Count(const QString& level);
};

// The bar of a level text, compared exactly; nothing for ZS and unknown texts.
std::optional<int> LevelBarOf(const QString& level);

// A participant's mode time as "#0.000".
QString ParticipantTime(const RankingRow& row);

// The popup's name of a bar.
QString BarName(int bar, bool zfPlus);

// The list lines of a table (line i - 1 shows row i) and the histogram counts of its participants.
struct RankingList {
  std::vector<QString> lines;
  LevelCounts counts;
};

// Ranks of 10000 and more keep their last four digits in the four-character column.
QString RankColumn(int rank);

RankingList BuildOverallList(const RankingData& data);
RankingList BuildModeList(const RankingData& data, int modeIndex);

// A histogram's bars as drawn: heights and tops on the base line at 600 twips.
struct HistogramBars {
  std::array<int, kLevelBarCount> height{};
  std::array<int, kLevelBarCount> top{};
  std::array<bool, kLevelBarCount> visible{};
  bool breakMarks = false;  // bar 0 is cut to the full height
};

HistogramBars ScaleHistogram(const LevelCounts& counts);

inline constexpr int kBarBase = 600;
inline constexpr int kBarFullHeight = 465;
inline constexpr int kBarWidth = 75;
inline constexpr int kModeHistogramShift = 4125;

// The left of a bar in the histogram panel, twips.
int BarLeft(bool modeHistogram, int bar);

// What the pointer at (x, y) of the histogram panel points at.
struct BarHit {
  bool modeHistogram = false;
  int bar = 0;
  int popupLeft = 0;
};
std::optional<BarHit> HitTestBars(int x, int y);

}  // namespace kt
