#include "ranking/ranking_data.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/level.h"
#include "core/mode_table.h"
#include "platform/cp932.h"
#include "platform/date_format.h"
#include "platform/file_store.h"
#include "platform/number_format.h"
#include "records/record_files.h"
#include "records/time_log.h"

namespace kt {
namespace {

QString Right(const QString& text, int width) { return text.rightJustified(width, u' '); }
QString Right(qint64 value, int width) { return Right(QString::number(value), width); }

// The numeric value of a text's leading number, blanks ignored; nullopt when it has none.
std::optional<double> LeadingNumber(const QString& text) {
  const QString t = text.trimmed();
  int end = 0;
  if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
  const int digitsFrom = end;
  while (end < t.size() && (t[end].isDigit() || t[end] == u'.')) ++end;
  if (end == digitsFrom) return std::nullopt;
  bool ok = false;
  const double v = t.left(end).toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A row split at its first two commas; nullopt for a row without two.
std::optional<RankingRow> SplitRow(const QString& line) {
  const qsizetype first = line.indexOf(u',');
  if (first < 0) return std::nullopt;
  const qsizetype second = line.indexOf(u',', first + 1);
  if (second < 0) return std::nullopt;
  return RankingRow{line.left(first), line.mid(first + 1, second - first - 1), line.mid(second + 1), false};
}

RankingRow UserRow(bool attainable) {
  return {attainable ? QStringLiteral("Kanou") : QStringLiteral("Current"),
          attainable ? QStringLiteral("ka") : QStringLiteral("cu"), QString(), true};
}

float HeldTime(float t) { return t == 0 || t > 799 ? 999.0f : t; }

QString OverallLevelOf(const std::array<float, 4>& t) {
  for (float v : t)
    if (v == 0 || v > 998) return QStringLiteral(" -");
  const float overall = (2 * t[0] + t[1] + t[2] + t[3]) / 5;
  return LevelFor(overall).code;
}

bool NoRecord(float t) { return t == 0 || t > 998; }

}  // namespace

UserTimes ReadUserTimes(const QString& folder) {
  UserTimes times;
  for (int mode = 0; mode < 4; ++mode) {
    const TimeLog log = TimeLog::FromBytes(ReadWholeFile(TimeLogPath(folder, mode)).value_or(QByteArray()));
    const TimeRecord& best = log[0];
    float laps = 0;
    for (int k = 0; k < 5; ++k) laps += log[TimeLog::kTopLap10].Lap[size_t(k)];
    for (int k = 0; k < 3; ++k) laps += log[TimeLog::kTopLap10 + 1].Lap[size_t(k)];
    times.current[size_t(mode)] = HeldTime(best.Time);
    times.attainable[size_t(mode)] = HeldTime(laps);
  }
  return times;
}

int32_t ModePoints(float seconds, int modeIndex) {
  if (!(seconds <= 256)) return 0;
  const float product = 1000.0f * seconds;
  const int32_t points = RoundToInt32(256000.0 - double(product));
  return modeIndex == 0 ? points * 2 : points;
}

int32_t TotalPoints(const std::array<float, 4>& times) {
  int32_t sum = 0;
  for (int mode = 0; mode < 4; ++mode) sum += ModePoints(times[size_t(mode)], mode);
  return sum;
}

std::optional<float> SpeedStats::DeviationScore(float seconds) const {
  if (n == 0 || !(sd > 0) || !(seconds > 0)) return std::nullopt;
  const double score = 50 + 10 * (24000.0 / double(seconds) - mean) / sd;
  if (!std::isfinite(score)) return std::nullopt;
  return float(score);
}

int RankingData::UserRow(const RankingTable& table, bool attainable) {
  const QString value = attainable ? QStringLiteral("ka") : QStringLiteral("cu");
  for (size_t r = 1; r < table.size(); ++r)
    if (table[r].user && table[r].RowValue == value) return int(r);
  return -1;
}

RankingData ParseRanking(const QByteArray& bytes, const UserTimes& user) {
  RankingData data;
  data.times = user;
  data.CurrentTotalPoints = TotalPoints(user.current);
  data.AttainableTotalPoints = TotalPoints(user.attainable);
  data.CurrentOverallLevel = OverallLevelOf(user.current);
  data.AttainableOverallLevel = OverallLevelOf(user.attainable);
  if (bytes.size() > kRankingFileLimit) {
    data.message = QStringLiteral("QZlkg.csv が大き過ぎるため読み込めません。");
    return data;
  }
  QStringList lines = FromCp932(bytes).split(u'\n');
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  if (lines.isEmpty() || (lines.size() == 1 && lines[0].isEmpty())) {
    data.message = QStringLiteral("QZlkg.csv が空です。");
    return data;
  }
  data.RankingDate = lines[0].left(8);

  qsizetype next = 1;
  // Each section runs to its own end line, so a short or long section never shifts the next one.
  auto section = [&](auto&& onRow) -> bool {
    for (; next < lines.size(); ++next) {
      if (lines[next].startsWith(QStringLiteral("--"))) {
        ++next;
        return true;
      }
      if (auto row = SplitRow(lines[next])) onRow(*row);
    }
    return false;
  };

  // Overall: by falling points; the user's rows go above every participant with equal points.
  RankingTable& overall = data.overall;
  overall.assign(1, RankingRow{});
  bool kaPlaced = false, cuPlaced = false;
  const bool overallEnded = section([&](const RankingRow& row) {
    const std::optional<double> points = LeadingNumber(row.RowValue);
    if (!points) return;
    if (!kaPlaced && *points <= data.AttainableTotalPoints) overall.push_back(UserRow(true)), kaPlaced = true;
    if (!cuPlaced && *points <= data.CurrentTotalPoints) overall.push_back(UserRow(false)), cuPlaced = true;
    overall.push_back(row);
    ++data.ParticipantCount;
  });
  if (!kaPlaced) overall.push_back(UserRow(true));
  if (!cuPlaced) overall.push_back(UserRow(false));

  bool ended = overallEnded;
  for (int mode = 0; mode < 4 && ended; ++mode) {
    RankingTable& table = data.modes[size_t(mode)];
    table.assign(1, RankingRow{});
    SpeedStats& stats = data.stats[size_t(mode)];
    std::vector<double> speeds;
    bool ka = false, cu = false;
    const float attainable = user.attainable[size_t(mode)], current = user.current[size_t(mode)];
    ended = section([&](const RankingRow& row) {
      const std::optional<double> value = LeadingNumber(row.RowValue);
      // A time of 0 or none has no speed and no place: such a row is left out.
      if (!value || !(*value > 0)) return;
      if (row.RowValue != u"999") speeds.push_back(24000.0 / *value);
      if (!ka && *value >= double(attainable) - 0.0001) table.push_back(UserRow(true)), ka = true;
      if (!cu && *value >= double(current) - 0.0001) table.push_back(UserRow(false)), cu = true;
      table.push_back(row);
    });
    if (!ka) table.push_back(UserRow(true));
    if (!cu) table.push_back(UserRow(false));
    stats.n = int(speeds.size());
    if (stats.n > 0) {
      double sum = 0;
      for (double s : speeds) sum += s;
      stats.mean = sum / stats.n;
      double squares = 0;
      for (double s : speeds) squares += (s - stats.mean) * (s - stats.mean);
      stats.sd = std::sqrt(squares / stats.n);
    }
  }
  if (!ended) {
    data.message = QStringLiteral("QZlkg.csv が途中で切れているため読み込めません。");
    return data;
  }
  data.ok = true;
  return data;
}

QString RankingCaption(const RankingData& data) {
  return QStringLiteral("全国ランキング　") + data.RankingDate + QStringLiteral("現在　参加者") +
         QString::number(data.ParticipantCount) + QStringLiteral("名  [F1]：成績メモ  [F2]：タイム⇔偏差値切替");
}

int LevelBarOf(const QString& level) {
  static const char* const kBars[] = {"-",  "J",  "I",  "H",  "G",  "F",  "E",  "D",  "C",  "B",
                                      "A",  "SJ", "SI", "SH", "SG", "SF", "SE", "SD", "SC", "SB",
                                      "SA", "SS", "XJ", "XI", "XH", "XG", "XF", "XE", "XD", "XC",
                                      "XB", "XA", "XS", "XX", "ZJ", "ZI", "ZH", "ZG", "ZF"};
  for (int b = 0; b < 39; ++b)
    if (level == QLatin1String(kBars[b])) return b;
  for (const char* faster : {"ZE", "ZD", "ZC", "ZB", "ZA"})
    if (level == QLatin1String(faster)) return 38;
  return -1;
}

namespace {

void CountLevel(LevelHistogram& h, const QString& level) {
  const int bar = LevelBarOf(level);
  if (bar < 0) return;
  ++h.counts[size_t(bar)];
  if (bar == 38 && level != u"ZF") h.zfPlus = true;
}

// Ranks as the lists show them: equal value texts share the rank of the first; the user's rows
// show the rank of the participant below them and are not counted.
template <typename Line>
RankingList FillList(const RankingTable& table, Line&& line) {
  RankingList list;
  int ordinal = 1, rank = 0;
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i].RowValue != table[i - 1].RowValue) rank = ordinal;
    list.ranks.push_back(rank);
    list.lines.push_back(line(table[i], rank, list.histogram));
    if (!table[i].user) ++ordinal;
  }
  return list;
}

QString RankText(int rank) {
  return rank < 10000 ? Right(rank, 4) : QString::number(rank % 10000).rightJustified(4, u'0');
}

}  // namespace

RankingList OverallList(RankingData& data) {
  for (RankingRow& row : data.overall)
    if (row.user) row.RowLevel = row.RowValue == u"ka" ? data.AttainableOverallLevel : data.CurrentOverallLevel;
  return FillList(data.overall, [&](const RankingRow& row, int rank, LevelHistogram& h) {
    if (row.user) {
      const bool ka = row.RowValue == u"ka";
      return (ka ? QStringLiteral("*** 到達可位置（") : QStringLiteral("*** 現在の位置（")) +
             Right(ka ? data.AttainableTotalPoints : data.CurrentTotalPoints, 7) + QStringLiteral("点") +
             Right(row.RowLevel, 3) + Right(rank, 5) + QStringLiteral("位）***");
    }
    CountLevel(h, row.RowLevel);
    return RankText(rank) + Right(row.RowValue, 8) + Right(row.RowLevel, 3) + u' ' + row.RowName;
  });
}

RankingList ModeList(RankingData& data, int mode) {
  RankingTable& table = data.modes[size_t(mode)];
  for (RankingRow& row : table) {
    if (!row.user) continue;
    const float t = row.RowValue == u"ka" ? data.times.attainable[size_t(mode)] : data.times.current[size_t(mode)];
    row.RowLevel = LevelFor(t).code;
  }
  return FillList(table, [&](const RankingRow& row, int rank, LevelHistogram& h) {
    if (row.user) {
      const bool ka = row.RowValue == u"ka";
      const float t = ka ? data.times.attainable[size_t(mode)] : data.times.current[size_t(mode)];
      const QString head = ka ? QStringLiteral("*** 到達可位置（") : QStringLiteral("*** 現在の位置（");
      const QString time = t == 999 ? QStringLiteral("    -   秒") : Right(FormatNumber(t, u"#0.000"), 7) + QStringLiteral("秒");
      return head + time + Right(row.RowLevel, 3) + Right(rank, 5) + QStringLiteral("位）***");
    }
    const double value = LeadingNumber(row.RowValue).value_or(999);
    const QString column = value != 999 ? Right(FormatNumber(value, u"#0.000"), 8) : QStringLiteral("    -   ");
    CountLevel(h, row.RowLevel);
    return RankText(rank) + column + Right(row.RowLevel, 3) + u' ' + row.RowName;
  });
}

HistogramLayout ScaleHistogram(const std::array<int, 39>& counts) {
  HistogramLayout layout;
  const int most = *std::max_element(counts.begin() + 1, counts.end());
  for (int b = 0; b < 39; ++b) {
    HistogramBar& bar = layout.bars[size_t(b)];
    const int count = counts[size_t(b)];
    if (count == 0) continue;
    bar.visible = true;
    if (b == 0 && count > most) {
      bar.height = 465;
      bar.top = 150;
      layout.breakMarks = true;
      continue;
    }
    // most is not 0 here: a counted bar other than a cut bar 0 is at most the largest.
    bar.height = int(qint64(count) * 465 / most);
    bar.top = 600 - bar.height;
  }
  return layout;
}

QString BuildPositionText(const RankingData& data, bool ka) {
  const int overallRow = RankingData::UserRow(data.overall, ka);
  const RankingRow* overall = overallRow > 0 ? &data.overall[size_t(overallRow)] : nullptr;
  QString text = QStringLiteral(" (") + Right(ka ? data.AttainableTotalPoints : data.CurrentTotalPoints, 7) +
                 QStringLiteral("点") + Right(overall ? overall->RowLevel : QString(), 3) +
                 Right(ka ? overallRow : overallRow - 1, 5) + QStringLiteral("位) ");
  for (int mode = 0; mode < 4; ++mode) {
    const float t = ka ? data.times.attainable[size_t(mode)] : data.times.current[size_t(mode)];
    const int row = RankingData::UserRow(data.modes[size_t(mode)], ka);
    text += NoRecord(t) ? QStringLiteral("(   -   秒") : u'(' + Right(FormatNumber(t, u"#0.000"), 7) + QStringLiteral("秒");
    text += Right(NoRecord(t) ? QStringLiteral("-") : LevelFor(t).code, 3);
    text += Right(ka ? row : row - 1, 5) + QStringLiteral("位)");
  }
  return text;
}

QString MemoBlock(const RankingData& data, const QString& currentText, const QString& attainableText,
                  const QString& lastCurrent, const QString& lastAttainable, bool memoExists, const QDate& today) {
  const bool currentMoved = currentText != lastCurrent;
  const bool attainableMoved = attainableText != lastAttainable;
  const bool whole = !currentMoved && !attainableMoved && !memoExists;
  if (!currentMoved && !attainableMoved && !whole) return {};
  QString block = QStringLiteral("\r\n-------- ランキング更新日：") + data.RankingDate + QStringLiteral("、参加者：") +
                  Right(data.ParticipantCount, 4) + QStringLiteral("名、出力日：") +
                  FormatStamp(QDateTime(today, QTime(0, 0)), u"yy.mm.dd") + u' ' + QString(45, u'-') +
                  QStringLiteral("\r\n");
  if (currentMoved || whole) block += QStringLiteral("カレント") + currentText + QStringLiteral("\r\n");
  if (attainableMoved || whole) block += QStringLiteral("到達可能") + attainableText + QStringLiteral("\r\n");
  return block;
}

}  // namespace kt
