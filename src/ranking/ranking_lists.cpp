/*
 * Turns the ranking tables into list lines and level histograms. BuildOverallList and
 * BuildModeList write one line per table row after the empty row 0 and count each participant's
 * level text in LevelCounts. ScaleHistogram turns those counts into bar heights. BarLeft lays out
 * the 39 bars of both histograms in twips, and HitTestBars maps a pointer position back to a
 * histogram and a bar through the same layout.
 */
#include "ranking/ranking_lists.h"

#include <QHash>
#include <cmath>

#include "platform/number_format.h"

namespace kt {
namespace {

// Bars 0..38 and the codes each counts, slowest first.
const std::array<std::vector<const char16_t*>, kLevelBarCount>& BarCodes() {
  // Bar 38 alone holds six codes; each entry's index is its bar number.
  static const std::array<std::vector<const char16_t*>, kLevelBarCount> codes = {{
      {u"-"},  {u"J"},  {u"I"},  {u"H"},  {u"G"},  {u"F"},  {u"E"},  {u"D"},  {u"C"},  {u"B"},
      {u"A"},  {u"SJ"}, {u"SI"}, {u"SH"}, {u"SG"}, {u"SF"}, {u"SE"}, {u"SD"}, {u"SC"}, {u"SB"},
      {u"SA"}, {u"SS"}, {u"XJ"}, {u"XI"}, {u"XH"}, {u"XG"}, {u"XF"}, {u"XE"}, {u"XD"}, {u"XC"},
      {u"XB"}, {u"XA"}, {u"XS"}, {u"XX"}, {u"ZJ"}, {u"ZI"}, {u"ZH"}, {u"ZG"},
      {u"ZF", u"ZE", u"ZD", u"ZC", u"ZB", u"ZA"},
  }};
  return codes;
}

// rightJustified does not cut, so a text longer than n is kept whole.
QString Right(const QString& text, int n) { return text.rightJustified(n, QLatin1Char(' ')); }
QString Right(int value, int n) { return Right(QString::number(value), n); }

QString TimeColumn(float seconds) { return Right(FormatSingle(seconds, u"#0.000"), 7); }

}  // namespace

std::optional<int> LevelBarOf(const QString& level) {
  // The map is built once, on the first call, from BarCodes.
  static const QHash<QString, int> bars = [] {
    QHash<QString, int> h;
    const auto& codes = BarCodes();
    for (int bar = 0; bar < kLevelBarCount; ++bar)
      for (const char16_t* code : codes[size_t(bar)]) h.insert(QString::fromUtf16(code), bar);
    return h;
  }();
  const auto it = bars.constFind(level);
  if (it == bars.constEnd()) return std::nullopt;
  return *it;
}

QString ParticipantTime(const RankingRow& row) {
  // The site writes "#0.000" already; only other spellings go through the formatter.
  const QString& t = row.RowValue;
  const qsizetype point = t.size() - 4;
  // A plain time has exactly three decimals, one to six integer digits, and no leading zero unless
  // the integer part is a single digit. "12.345" stays as it is; "012.345" and "12.34" are
  // formatted from Value.
  bool plain = point >= 1 && point <= 6 && t[point] == u'.' && (point == 1 || t[0] != u'0');
  for (qsizetype i = 0; plain && i < t.size(); ++i)
    plain = i == point || (t[i] >= u'0' && t[i] <= u'9');
  return plain ? t : FormatNumber(row.Value, u"#0.000");
}

void LevelCounts::Count(const QString& level) {
  const std::optional<int> bar = LevelBarOf(level);
  if (!bar) return;
  ++bars[size_t(*bar)];
  // Any code of bar 38 other than ZF sets zfPlus, so BarName shows "ZF+".
  if (*bar == kLevelBarCount - 1 && level != u"ZF") zfPlus = true;
}

QString BarName(int bar, bool zfPlus) {
  if (bar == kLevelBarCount - 1) return zfPlus ? QStringLiteral("ZF+") : QStringLiteral("ZF");
  return QString::fromUtf16(BarCodes()[size_t(bar)].front());
}

QString RankColumn(int rank) {
  if (rank < 10000) return Right(rank, 4);
  // 12345 shows as "2345", and 7 as "   7".
  return QStringLiteral("%1").arg(rank % 10000, 4, 10, QLatin1Char('0'));
}

RankingList BuildOverallList(const RankingData& data) {
  RankingList list;
  const RankingTable& table = data.OverallRows;
  list.lines.reserve(table.size());
  for (size_t i = 1; i < table.size(); ++i) {
    const TableRow& row = table[i];
    if (row.kind == RowKind::Participant) {
      list.lines.push_back(RankColumn(row.listRank) + Right(row.cells.RowValue, 8) + Right(row.cells.RowLevel, 3) +
                           u' ' + row.cells.RowName);
      list.counts.Count(row.cells.RowLevel);
      continue;
    }
    const bool current = row.kind == RowKind::Current;
    list.lines.push_back((current ? QStringLiteral("*** 現在の位置（") : QStringLiteral("*** 到達可位置（")) +
                         Right(current ? data.CurrentTotalPoints : data.AttainableTotalPoints, 7) + u'点' +
                         Right(row.cells.RowLevel, 3) + Right(row.listRank, 5) + QStringLiteral("位）***"));
  }
  return list;
}

RankingList BuildModeList(const RankingData& data, int modeIndex) {
  RankingList list;
  const RankingTable& table = data.ModeRows[size_t(modeIndex)];
  const UserTimes times = data.Times[size_t(modeIndex)];
  list.lines.reserve(table.size());
  for (size_t i = 1; i < table.size(); ++i) {
    const TableRow& row = table[i];
    if (row.kind == RowKind::Participant) {
      // A participant value of 999 has no time and shows a dash in the eight-character column.
      const QString column = row.cells.Value != 999 ? Right(ParticipantTime(row.cells), 8) : QStringLiteral("    -   ");
      list.lines.push_back(RankColumn(row.listRank) + column + Right(row.cells.RowLevel, 3) + u' ' +
                           row.cells.RowName);
      list.counts.Count(row.cells.RowLevel);
      continue;
    }
    const bool current = row.kind == RowKind::Current;
    const float t = current ? times.current : times.attainable;
    const QString head = current ? QStringLiteral("*** 現在の位置（") : QStringLiteral("*** 到達可位置（");
    const QString time = t == kNoRecordTime ? QStringLiteral("    -   秒") : TimeColumn(t) + u'秒';
    list.lines.push_back(head + time + Right(row.cells.RowLevel, 3) + Right(row.listRank, 5) +
                         QStringLiteral("位）***"));
  }
  return list;
}

HistogramBars ScaleHistogram(const LevelCounts& counts) {
  HistogramBars bars;
  int largest = 0;
  // The scale ignores bar 0, the "-" bar; only bars 1 to 38 set it.
  for (int k = 1; k < kLevelBarCount; ++k) largest = std::max(largest, counts.bars[size_t(k)]);
  for (int k = 0; k < kLevelBarCount; ++k) {
    const int count = counts.bars[size_t(k)];
    int height = 0;
    // With nobody at a level above "-" there is nothing to scale by: bar 0 alone stands cut.
    if (k == 0 && count > largest) {
      height = kBarFullHeight;
      bars.breakMarks = true;
    } else if (largest > 0) {
      // A count of 10 against a largest count of 40 gives lround(10 x 465 / 40) = 116.
      height = int(std::lround(double(count) * kBarFullHeight / largest));
    }
    bars.height[size_t(k)] = height;
    bars.top[size_t(k)] = kBarBase - height;
    // Visibility follows the count, not the height, so a count that rounds to height 0 still
    // shows.
    bars.visible[size_t(k)] = count != 0;
  }
  return bars;
}

int BarLeft(bool modeHistogram, int bar) {
  int left = 120;
  // Steps are 90 twips, and 180 into bars 1, 11, 21 and 31: bar 0 sits at 120, bar 1 at 300, bar 2
  // at 390 and bar 38 at 3900.
  for (int k = 1; k <= bar; ++k) left += (k == 1 || k == 11 || k == 21 || k == 31) ? 180 : 90;
  return left + (modeHistogram ? kModeHistogramShift : 0);
}

std::optional<BarHit> HitTestBars(int x, int y) {
  // Only the band from 120 down to the base line at 600 is hit-tested.
  if (y < 120 || y > kBarBase || x < BarLeft(false, 0)) return std::nullopt;
  // The 90 twips after bar 38's left count as bar 38; the space from there to the mode histogram's
  // bar 0 hits nothing.
  if (x > BarLeft(false, 38) + 90 && x < BarLeft(true, 0)) return std::nullopt;
  if (x > BarLeft(true, 38) + 90) return std::nullopt;
  for (bool mode : {true, false})
    for (int k : {30, 20, 10, 0})
      if (x >= BarLeft(mode, k) + kBarWidth && x < BarLeft(mode, k + 1)) return std::nullopt;
  BarHit hit;
  hit.modeHistogram = x >= BarLeft(true, 0);
  hit.popupLeft = hit.modeHistogram ? 7185 : 3060;
  // The last bar whose left is at or before x is the one hit.
  for (int k = kLevelBarCount - 1; k >= 0; --k) {
    if (BarLeft(hit.modeHistogram, k) <= x) {
      hit.bar = k;
      break;
    }
  }
  return hit;
}

}  // namespace kt
