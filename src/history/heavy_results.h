#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "history/heavy_lists.h"

namespace kt {

// The run that the record-detail window shows, as its labels show it: the total and the laps as
// "##0.000" (no leading space, three decimals), with their levels.
struct HeavyRecord {
  QString caption;
  QString total;
  QString grade;
  std::array<QString, 8> laps;
  std::array<QString, 8> lapGrades;
};

inline constexpr int kHeavyProgressShapes = 21;

enum class HeavyTint : uint8_t { Normal, Red, Blue };

struct HeavyCell {
  QString text;
  HeavyTint tint = HeavyTint::Normal;
  bool operator==(const HeavyCell&) const = default;
};

// Every figure of the comparison window, by the names of its cells. Rows: 0 the whole run, 1..8
// the lap positions, 9 and 10 the run projected without its slowest lap and without its two
// slowest. In rows 0, 9 and 10 the first percentage and rank columns hold lblPB and lblJunB.
struct HeavyTable {
  std::array<QString, 11> lblTime, lblLv, lblSpeed;  // the record (rows 0..10)
  std::array<HeavyCell, 11> lblTimeB, lblLvB, lblSpeedB;  // the history's best (rows 0..10)
  std::array<HeavyCell, 9> lblJunC;  // rows 0..8: where the best stands among all laps
  bool junCLeft = false;             // the averages' order marks stand on the left
  std::array<HeavyCell, 9> lblPA, lblJunA;   // rows 1..8: against the same lap position
  std::array<HeavyCell, 11> lblPB, lblJunB;  // rows 1..8: against every lap; rows 0, 9, 10: against the totals
  QString withoutSlowest, withoutTwoSlowest;  // lblLap 11 and 12: "w/o 8", "w/o 7 8"
  std::array<QString, 9> lblRekidai;          // rows 1..8: "+" or "*"
  std::array<bool, 9> rekidaiShown{};
  std::optional<int> runs;                    // the runs found (lblNo), none until the load
  QString header = QStringLiteral("Best Record");  // Label1 8
  // The progress row under the grid: the scan fills 0..11 as it goes (ScanHeavyHistory), the load
  // the rest.
  std::array<bool, kHeavyProgressShapes> shapes{};

  bool Loaded() const { return runs.has_value(); }
  QString RunsText() const { return runs ? QString::number(*runs) : QString(); }
};

// The window as it opens: the record, its projections and their "w/o" labels; the rest empty.
HeavyTable OpenHeavyTable(const HeavyRecord& record);

// Fills the best-record block, the percentages, ranks and run count from the history, then marks
// them (MarkHeavyResults), and fills the progress shapes left: one per lap position when the scan
// read a cache (cacheRead), the last one always. A figure without its history value (no run of the
// mode) shows "- ".
void LoadHeavyResults(HeavyTable& table, const HeavyRecord& record, const HeavyLists& lists, bool cacheRead);

// Colours by thresholds of percentage and rank, and the lap marks: "+" on each lap faster than
// the best total's average lap, or else "*" on the record's fastest lap.
void MarkHeavyResults(HeavyTable& table, const HeavyRecord& record);

// The number keys after the load: the best-record block shows the place-th best (1..9) or, for
// place 0, the average of the 99 best, with its header caption.
void ShowRecordColumn(HeavyTable& table, const HeavyRecord& record, const HeavyLists& lists, int place);

}  // namespace kt
