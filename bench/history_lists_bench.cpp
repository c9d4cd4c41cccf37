// The lists of the daily and monthly history browsers, without their windows: what each change of
// filter or order costs on a day of 200 runs and a month of 300 starts, and what listing the
// folders of ten years costs.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include "history/boot_history.h"
#include "history/day_history.h"
#include "records/history_lines.h"
#include "platform/file_store.h"
#include "run/session_log.h"

namespace kt {
namespace {

void BM_DayListsOf200Runs(benchmark::State& s) {
  const QDateTime now(QDate(2026, 12, 14), QTime(22, 0));
  QString text;
  for (int i = 0; i < 200; ++i) {
    TimeRecord run;
    run.Lap.fill(6.5f + float(i % 13) * 0.1f);
    run.Time = run.Lap[0] * 8;
    text += HistoryRecordLine(now.addSecs(-i * 60), i % 4, run, QStringLiteral("SB"), i % 120, 0) +
            QStringLiteral("\r\n");
  }
  DayHistory day;
  day.LoadText(text, QStringLiteral("261214t.txt"));
  for (auto _ : s) {
    for (int filter = 0; filter < DayHistory::kFilters; ++filter)
      for (int order = 0; order < DayHistory::kOrders; ++order) benchmark::DoNotOptimize(day.Build(filter, order));
  }
}
BENCHMARK(BM_DayListsOf200Runs)->Unit(benchmark::kMicrosecond);

void BM_MonthListsOf300Starts(benchmark::State& s) {
  QString text;
  for (int i = 0; i < 300; ++i) {
    const BootLineFields line{QStringLiteral("Dec.14.26"), QStringLiteral("09:00:00"), QStringLiteral("Dec.14.26"),
                              QStringLiteral("10:00:00"), 3600.0 + i, 600, 5 + i % 9, 30, i % 4, true};
    text += FormatBootLine(line) + QStringLiteral("\r\n");
  }
  BootHistory month;
  month.LoadText(text, QStringLiteral("2612Boot.txt"));
  for (auto _ : s) {
    for (int order = 0; order < BootHistory::kOrders; ++order) benchmark::DoNotOptimize(month.Rows(order));
  }
}
BENCHMARK(BM_MonthListsOf300Starts)->Unit(benchmark::kMicrosecond);

// Ten years of practice on most days: a day file each, an interruption file every third day, and
// a start log a month; the browsers and the record detail list these folders when they open.
void BM_TenYearsOfFolderLists(benchmark::State& s) {
  QTemporaryDir dir, boot;
  const QDate first(2017, 1, 1);
  for (int d = 0; d < 3650; ++d) {
    const QString day = first.addDays(d).toString(QStringLiteral("yyMMdd"));
    if (d % 10 == 9) continue;
    ReplaceFileContents(dir.filePath(day + QStringLiteral("t.txt")), "x");
    if (d % 3 == 0) ReplaceFileContents(dir.filePath(day + QStringLiteral("e.txt")), "x");
    if (first.addDays(d).day() == 1) ReplaceFileContents(boot.filePath(day.left(4) + QStringLiteral("Boot.txt")), "x");
  }
  for (auto _ : s) {
    benchmark::DoNotOptimize(DayHistory::DayFiles(dir.path()));
    benchmark::DoNotOptimize(HistoryDayFiles(dir.path()));
    benchmark::DoNotOptimize(BootHistory::MonthFiles(boot.path()));
  }
}
BENCHMARK(BM_TenYearsOfFolderLists)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kt
