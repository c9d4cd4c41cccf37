#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_store.h"
#include "records/rolling_history.h"

namespace kt {

struct RunText;
struct DetailRecord;

using KanaCell = RollingHistory<50>;
using VowelColumn = RollingHistory<200>;
using KanaRow = RollingHistory<100>;

// The mode's per-kana statistics: a rolling history per kana cell, per vowel column and per
// consonant row, in one file of fixed size.
struct KanaStatsLog {
  static constexpr int kCellCount = 101;   // 0..69 plain kana, 70..79 compound kana, 100 the rest
  static constexpr int kColumnCount = 6;   // a i u e o, 5 the rest
  static constexpr int kRowCount = 16;     // vowels, k s t n h m y r w g z d b p, 15 the rest
  static constexpr int kOtherCell = 100;
  static constexpr int kOtherColumn = 5;
  static constexpr int kOtherRow = 15;
  static constexpr int kFirstCompoundCell = 70;
  static constexpr int kCompoundCount = 10;
  static constexpr int kFileSize =
      kCellCount * KanaCell::kBytes + kColumnCount * VowelColumn::kBytes + kRowCount * KanaRow::kBytes;

  std::array<KanaCell, kCellCount> Cells;
  std::array<VowelColumn, kColumnCount> Columns;
  std::array<KanaRow, kRowCount> Rows;

  // A short or missing file reads as empty histories from its end on.
  static KanaStatsLog FromBytes(const QByteArray& bytes);
  void read(RecordReader& in);
  QByteArray toBytes() const;
  bool operator==(const KanaStatsLog&) const = default;
};

// One kana as typed: the letters from one kana boundary to the next.
struct KanaUnit {
  std::string Text;
  double TimeSum = 0;  // ms
  double LossSum = 0;  // ms, positive miss losses only
  int Letters = 0;
  bool ZyFlag = false;  // じゃ, じゅ or じょ typed with the zy spelling
  bool Closed = false;  // false only for a unit the run ended inside

  // Seconds per keystroke.
  float averageTime() const { return Letters ? float(TimeSum / Letters / 1000) : 0.0f; }
  float averageLoss() const { return Letters ? float(LossSum / Letters / 1000) : 0.0f; }
};

// Where a unit's samples go.
struct KanaPlace {
  int KanaCellIndex = KanaStatsLog::kOtherCell;
  int VowelColumnIndex = KanaStatsLog::kOtherColumn;
  int KanaRowIndex = KanaStatsLog::kOtherRow;
  bool operator==(const KanaPlace&) const = default;
};

// The cell, column and row of a closed unit's text in a mode; the compound cells 70..79 differ per
// mode. A zy-flagged "za", "zu" or "zo" is looked up as "ja", "ju" or "jo".
KanaPlace KanaPlaceOf(int modeIndex, std::string_view text, bool zyFlag);
KanaPlace KanaPlaceOf(int modeIndex, const KanaUnit& unit);

// Cuts the positions into kana units in run order. Gaps ("_") and long-vowel marks ("-") belong to
// no unit; a unit closes at a vowel and at an "n" with pattern code "1" or "2". All spans cover the
// same positions.
std::vector<KanaUnit> CutKanaUnits(std::string_view letters, std::string_view codes, std::span<const bool> zySpelled,
                                   std::span<const float> keyInterval, std::span<const float> missLoss);

// Pushes every unit but the run's first into its cell, column and row.
void AddKanaSamples(KanaStatsLog& log, int modeIndex, const std::vector<KanaUnit>& units);

// The finished run (its letters as typed, slot 0's intervals and losses) into the mode's file, read
// and written whole. A mode outside 0..3 has no file and is left alone.
SaveResult UpdateKanaStats(const QString& programFolder, int modeIndex, const RunText& text,
                           const DetailRecord& lastRun);

}  // namespace kt
