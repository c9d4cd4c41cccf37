// The three history browsers opened on full files, from the load to the first filled page: a year
// of practice days, a day of 200 runs and a month of 300 starts, each written by its own writer.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "history/ui/frm_all_rireki.h"
#include "history/ui/frm_kidou.h"
#include "history/ui/frm_rireki.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/history_lines.h"
#include "records/past_log.h"
#include "records/record_files.h"
#include "run/session_log.h"

namespace kt {
namespace {

// A fixed clock at 22:00 on the fourteenth, so the files written below and the windows that read
// them agree on today; 200 runs stepped back a minute each reach back only to 18:41, the same day.
const FixedClock kClock{QDateTime(QDate(2026, 12, 14), QTime(22, 0))};

// A temporary program folder that lives as long as the benchmark, so every file written into it
// stays there for each load.
struct Folder {
  QTemporaryDir dir;
  SharedState state;
  Folder() { state.ProgramFolder = dir.path(); }
};

void BM_YearCalendar(benchmark::State& s) {
  Folder f;
  PastLog log;
  // 361 days, from 360 days back to today, four modes each, with times of 60 + k % 50 seconds and
  // k % 7 misses.
  for (int k = 360; k >= 0; --k)
    for (int m = 0; m < 4; ++m)
      AddRunToPastLog(log, QDate(2026, 12, 14).addDays(-k).toString(QStringLiteral("yy.MM.dd")), 60 + float(k % 50), k % 7, m);
  ReplaceFileContents(PastLogPath(f.dir.path()), log.toBytes());
  for (auto _ : s) {
    // Each iteration builds and loads the dialog anew and drops it at the end of the scope, so
    // every iteration pays the whole load.
    std::unique_ptr<QDialog> w = LoadFrmRireki(nullptr, f.state);
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_YearCalendar)->Unit(benchmark::kMillisecond);

void BM_DayOf200Runs(benchmark::State& s) {
  Folder f;
  QString text;
  for (int i = 0; i < 200; ++i) {
    TimeRecord run;
    run.Lap.fill(6.5f + float(i % 13) * 0.1f);
    run.Time = run.Lap[0] * 8;
    text += HistoryRecordLine(kClock.now().addSecs(-i * 60), i % 4, run, QStringLiteral("SB"), 100, 0) +
            QStringLiteral("\r\n");
  }
  ReplaceFileContents(HistoryRecordPath(f.dir.path(), kClock.now().date()), ToCp932(text));
  // Set before the loop, so every load lists the runs in the same order.
  f.state.AllRirekiOrder() = 2;
  for (auto _ : s) {
    std::unique_ptr<QDialog> w = LoadFrmAllRireki(nullptr, f.state, kClock);
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_DayOf200Runs)->Unit(benchmark::kMillisecond);

void BM_MonthOf300Starts(benchmark::State& s) {
  Folder f;
  for (int i = 0; i < 300; ++i) {
    const BootLineFields line{QStringLiteral("Dec.14.26"), QStringLiteral("09:00:00"), QStringLiteral("Dec.14.26"),
                              QStringLiteral("10:00:00"), 3600.0 + i, 600, 5 + i % 9, 30, i % 4, true};
    // Each start goes through the writer the program uses, into the start log of this month.
    AppendBootLine(f.dir.path(), kClock.now().date(), line);
  }
  f.state.KidouOrder() = 2;
  for (auto _ : s) {
    std::unique_ptr<QDialog> w = LoadFrmKidou(nullptr, f.state, kClock);
    benchmark::DoNotOptimize(w.get());
  }
}
BENCHMARK(BM_MonthOf300Starts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kt
