#pragma once
#include <QString>
#include <array>

#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/time_log.h"

// The reference chart of a mode: its reference runs and figures, each with a time, a speed, a level,
// the misses, a convert score and the adjust term in it, worked out from the mode's time log and
// detail log alone. The window only copies these texts into its cells.
namespace kt {

// Rows by their cell index, top to bottom: LastTime (9), Best, Miss 4-1, No Miss (0..2), Possible,
// Best Lap, FstSpeed, TopSpeed, WstSpeed (3..7) and the best-convert run of the top 100 (8).
inline constexpr int kReferenceRowCount = 10;
inline constexpr std::array<int, kReferenceRowCount> kReferenceRowsTopDown{9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
enum ReferenceRowIndex {
  kRefBest = 0, kRefFewMiss = 1, kRefNoMiss = 2, kRefPossible = 3, kRefBestLap = 4,
  kRefFirstSpeed = 5, kRefTopSpeed = 6, kRefWorstSpeed = 7, kRefPlace = 8, kRefLastTime = 9,
};

enum ReferenceColumn { kRefTime, kRefSpeed, kRefLevel, kRefMisses, kRefConvert, kRefAdjust, kRefColumnCount };

struct ReferenceRow {
  QString item;  // the row's caption
  std::array<QString, kRefColumnCount> cells{};
  std::array<bool, kRefColumnCount> shown{true, true, true, true, true, true};
  QString levelFont;
  bool grey = false;        // Convert and Adjust of a row that only stands for comparison
  bool underlined = false;  // Convert: the highest among the rows of real runs
};

struct ReferenceChart {
  QString caption;      // the window's, with the mode's name
  std::array<ReferenceRow, kReferenceRowCount> rows{};
  QString explanation;  // the adjust formula with the base value
  QString explanationTip;
};

// The chart opens only when the tenth first-keystroke reaction exists (it is the adjust's base) and
// the mode has a last run; on that the chart relies for every time and speed it divides by.
bool ReferenceChartCanOpen(const TimeLog& time, const DetailLog& detail);

// Adjust A(T) = (s - T / 400) x 14 with s the tenth first-keystroke reaction, as a 32-bit value.
float ReferenceAdjust(float s, double seconds);
// Convert C(T, M) = 24000 x ((400 - M) / 400)^3 / (T + A(T)), in double precision.
double ReferenceConvert(float s, double seconds, int misses);

// A log that slipped past the opening condition with a zero or a value that is not a number shows
// "-" in the cells it spoils, never infinity or NaN.
ReferenceChart ReferenceChartOf(const TimeLog& time, const DetailLog& detail, int modeIndex);

// The chart of the mode from its time log and detail log (missing ones are created empty). A file
// that is there but could not be read leaves the chart as it was: nothing is worked out from it.
RecordFileRead LoadReferenceChart(ReferenceChart& chart, const QString& programFolder, int modeIndex);

}  // namespace kt
