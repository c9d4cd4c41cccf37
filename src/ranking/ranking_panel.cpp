/*
 * Turns RankingData into what the ranking view shows: five panel blocks and the one-line memo
 * summary. The blocks describe either the user's current or attainable position or a chosen
 * participant. Block 0 is the overall standing and blocks 1 to kModeCount the modes, each filled
 * only where the row is found in that table. Mode values are either times or deviation scores,
 * chosen by the deviation flag. PointsColor and TimeColor pick the value colours.
 */
#include "ranking/ranking_panel.h"

#include "core/level.h"
#include "platform/number_format.h"
#include "ranking/ranking_lists.h"

namespace kt {
namespace {

QString Right(const QString& text, int n) { return text.rightJustified(n, QLatin1Char(' ')); }

// A user time counts as a record when it is non-zero and at most 998; 0 or 999 take the dash forms
// instead.
bool HasRecord(float seconds) { return seconds != 0 && seconds <= 998; }

QString ModeValue(const RankingData& data, int mode, double seconds, const QString& timeText, bool hasRecord,
                  bool deviation) {
  // The dash placeholders keep the same unit character, 秒 or 偏, as a real value, so the column
  // keeps its shape.
  if (!deviation) return hasRecord ? timeText + u'秒' : QStringLiteral("-   秒");
  float score = 0;
  // When DeviationScore fails, the dash is shown just as for a missing record.
  if (!hasRecord || !DeviationScore(data.Stats[size_t(mode)], seconds, &score)) return QStringLiteral("-   偏");
  return FormatSingle(score, u"#0.00") + u'偏';
}

}  // namespace

// Thresholds are strict: 1100001 points gives Red, 1100000 Blue, 1000000 ButtonText.
ValueColor PointsColor(double points) {
  if (points > 1100000) return ValueColor::Red;
  if (points > 1000000) return ValueColor::Blue;
  return ValueColor::ButtonText;
}

// Lower is better: 35.9 seconds gives Red, 36 Blue, 56 ButtonText.
ValueColor TimeColor(double seconds) {
  if (seconds < 36) return ValueColor::Red;
  if (seconds < 56) return ValueColor::Blue;
  return ValueColor::ButtonText;
}

PanelBlocks UserPosition(const RankingData& data, RowKind kind, bool deviation) {
  PanelBlocks blocks;
  const bool current = kind == RowKind::Current;
  // FindUserRow gives 0 when the user's row is absent; the overall block then stays empty and the
  // panel keeps what it showed.
  if (const int row = RankingData::FindUserRow(data.OverallRows, kind)) {
    const int points = current ? data.CurrentTotalPoints : data.AttainableTotalPoints;
    // The value and colour come from the stored totals, and only the level comes from the found
    // row.
    blocks[0] = PanelBlock{QString::number(points), PointsColor(points), data.OverallRows[size_t(row)].cells.RowLevel,
                           QString::number(RankingData::UserRank(data.OverallRows, kind)) + u'位'};
  }
  for (int m = 0; m < kModeCount; ++m) {
    const RankingTable& table = data.ModeRows[size_t(m)];
    if (!RankingData::FindUserRow(table, kind)) continue;
    const float t = current ? data.Times[size_t(m)].current : data.Times[size_t(m)].attainable;
    blocks[size_t(m + 1)] = PanelBlock{ModeValue(data, m, t, FormatSingle(t, u"#0.000"), HasRecord(t), deviation),
                                       TimeColor(t), LevelFor(t).code,
                                       QString::number(RankingData::UserRank(table, kind)) + u'位'};
  }
  return blocks;
}

int FindParticipant(const RankingTable& table, const QString& name) {
  // The scan starts at 1, so row 0 is never matched and 0 can mean not found.
  for (size_t i = 1; i < table.size(); ++i)
    if (table[i].kind == RowKind::Participant && table[i].cells.RowName == name) return int(i);
  return 0;
}

PanelBlocks ParticipantPosition(const RankingData& data, int overallRow, bool deviation) {
  PanelBlocks blocks;
  // Row 0 or a row past the table's end leaves every block empty.
  if (overallRow <= 0 || size_t(overallRow) >= data.OverallRows.size()) return blocks;
  const TableRow& chosen = data.OverallRows[size_t(overallRow)];
  if (chosen.kind != RowKind::Participant) return blocks;
  const double points = chosen.cells.Value;
  // The list's four-character rank column, as the participant's line shows it.
  blocks[0] = PanelBlock{chosen.cells.RowValue, PointsColor(points), chosen.cells.RowLevel,
                         RankColumn(chosen.listRank) + u'位'};
  for (int m = 0; m < kModeCount; ++m) {
    const RankingTable& table = data.ModeRows[size_t(m)];
    // Each mode table is searched by the overall row's name, since row numbers differ between
    // tables.
    const int row = FindParticipant(table, chosen.cells.RowName);
    if (!row) continue;
    const TableRow& r = table[size_t(row)];
    const double v = r.cells.Value;
    // For participants only a value of exactly 999 counts as no record; HasRecord is used for the
    // user's own times.
    blocks[size_t(m + 1)] = PanelBlock{ModeValue(data, m, v, ParticipantTime(r.cells), v != 999, deviation), TimeColor(v), r.cells.RowLevel,
                                       QString::number(r.listRank) + u'位'};
  }
  return blocks;
}

QString BuildSummary(const RankingData& data, RowKind kind) {
  const bool current = kind == RowKind::Current;
  const int overallRow = RankingData::FindUserRow(data.OverallRows, kind);
  // Fixed widths keep the memo's columns aligned between lines. For example, 1234 points is padded
  // to seven characters as three spaces and 1234.
  QString text = QStringLiteral(" (") + Right(QString::number(current ? data.CurrentTotalPoints : data.AttainableTotalPoints), 7) +
                 u'点' + Right(data.OverallRows[size_t(overallRow)].cells.RowLevel, 3) +
                 Right(QString::number(RankingData::UserRank(data.OverallRows, kind)), 5) + QStringLiteral("位) ");
  for (int m = 0; m < kModeCount; ++m) {
    const float t = current ? data.Times[size_t(m)].current : data.Times[size_t(m)].attainable;
    text += HasRecord(t) ? u'(' + Right(FormatSingle(t, u"#0.000"), 7) + u'秒' : QStringLiteral("(   -   秒");
    text += Right(LevelFor(t).code, 3);
    text += Right(QString::number(RankingData::UserRank(data.ModeRows[size_t(m)], kind)), 5) + QStringLiteral("位)");
  }
  return text;
}

}  // namespace kt
