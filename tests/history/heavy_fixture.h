#pragma once
#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

#include "platform/cp932.h"
#include "records/history_lines.h"
#include "records/time_log.h"

namespace kt::heavy_fixture {

// A history of 32 day files (Nov 1 .. Dec 2, 2026) with three runs of mode 0 and one of mode 1 a
// day, a short and a malformed mode-0 line on Nov 10, interrupted runs, and a stray "test.txt"
// holding a mode-0 run faster than any other.
inline constexpr int kDays = 32;
inline constexpr int kRunsPerDay = 3;

inline QDate Day(int d) { return QDate(2026, 11, 1).addDays(d); }

// Run i of day d, in milliseconds: totals and laps all different from day to day.
inline TimeRecord DayRun(int d, int i) {
  TimeRecord r;
  float total = 0;
  for (int k = 0; k < 8; ++k) {
    const int ms = 6000 + 97 * ((d * 7 + i * 3 + k * 5) % 41) + k;
    r.Lap[size_t(k)] = float(ms) / 1000;
    total += float(ms);
  }
  r.Time = total / 1000;
  return r;
}

inline void Append(const QString& path, const QString& line) {
  QFile f(path);
  f.open(QIODevice::Append);
  f.write(ToCp932(line) + "\r\n");
}

inline QString DayPath(const QString& folder, int d, const char* suffix = "t.txt") {
  return folder + u'/' + Day(d).toString(QStringLiteral("yyMMdd")) + QLatin1String(suffix);
}

// Writes the days first..last; the expected mode-0 runs are added to `runs`.
inline void WriteDays(const QString& folder, int first, int last, std::vector<HistoryRun>* runs = nullptr) {
  QDir().mkpath(folder);
  for (int d = first; d <= last; ++d) {
    const QDateTime at(Day(d), QTime(10, 0));
    for (int i = 0; i < kRunsPerDay; ++i) {
      const TimeRecord r = DayRun(d, i);
      Append(DayPath(folder, d), HistoryRecordLine(at, 0, r, QStringLiteral("SC"), 100, 0));
      if (runs) runs->push_back(*ReadHistoryRun(HistoryRecordLine(at, 0, r, QStringLiteral("SC"), 100, 0), u"基本常用"));
    }
    Append(DayPath(folder, d), HistoryRecordLine(at, 1, DayRun(d, 9), QStringLiteral("SC"), 100, 0));
    Append(DayPath(folder, d, "e.txt"), HistoryEscapeLine(at, 0, 1.5f, {1, 0, 0, 0, 0, 0, 0, 0}));
    if (d == 9) {
      const QString fast = HistoryRecordLine(at, 0, DayRun(d, 0), QStringLiteral("SC"), 100, 0);
      Append(DayPath(folder, d), fast.left(60));                  // cut short
      Append(DayPath(folder, d), QString(fast).replace(27, 7, QStringLiteral("  1.0x0")));  // a bad total
    }
  }
}

inline std::vector<HistoryRun> WriteHistory(const QString& folder) {
  std::vector<HistoryRun> runs;
  WriteDays(folder, 0, kDays - 1, &runs);
  TimeRecord fastest;
  fastest.Time = 1;
  fastest.Lap.fill(0.125f);
  Append(folder + QStringLiteral("/test.txt"), HistoryRecordLine(QDateTime(Day(3), QTime(1, 0)), 0, fastest,
                                                                 QStringLiteral("ZS"), 0, 0));
  return runs;
}

// The lists the runs should give: every time, ascending.
struct Expected {
  std::vector<int32_t> totals;
  std::array<std::vector<int32_t>, 8> laps;
  std::vector<int32_t> pooled;
};
inline Expected ExpectedLists(const std::vector<HistoryRun>& runs) {
  Expected e;
  for (const HistoryRun& r : runs) {
    e.totals.push_back(r.total);
    for (size_t k = 0; k < 8; ++k) {
      e.laps[k].push_back(r.laps[k]);
      e.pooled.push_back(r.laps[k]);
    }
  }
  std::sort(e.totals.begin(), e.totals.end());
  for (auto& l : e.laps) std::sort(l.begin(), l.end());
  std::sort(e.pooled.begin(), e.pooled.end());
  return e;
}

}  // namespace kt::heavy_fixture
