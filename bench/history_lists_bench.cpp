// The lists of the daily and monthly history browsers, without their windows: what each change of
// filter or order costs on a day of 200 runs and a month of 300 starts.
#include <benchmark/benchmark.h>

#include "history/boot_history.h"
#include "history/day_history.h"
#include "records/history_lines.h"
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

}  // namespace
}  // namespace kt
