#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/mode_table.h"
#include "core/shared_state.h"
#include "platform/cp932.h"
#include "platform/fonts.h"
#include "records/detail_analysis.h"
#include "records/detail_history_place.h"
#include "records/history_lines.h"
#include "records/detail_log.h"
#include "records/record_files.h"
#include "records/ui/form_d.h"
#include "run/run_clock.h"
#include "typed_detail.h"

namespace {

// Four slots of one run of 150..250 ms keys with a miss every 37 keys, and a full top 100.
struct DetailFiles {
  QTemporaryDir dir;
  kt::SharedState state;
  kt::DetailLog log;

  DetailFiles() {
    state.ProgramFolder = dir.path();
    state.ModeIndex = 2;
    state.DisplaySize() = 4;
    state.RomajiFont() = kt::kGothicFont.toString();
    state.ModeColor = QString::number(0x4A4000);
    state.DetailGraphMode() = 1;
    kt::DetailRecord& r = log[0] = kt::bench::TypedDetail(150);
    for (int s = 1; s < 4; ++s) log[s] = r;
    QFile detail(kt::DetailLogPath(dir.path(), 2));
    detail.open(QIODevice::WriteOnly);
    detail.write(log.toBytes());
    kt::TimeLog times;
    for (int k = 0; k < 100; ++k) times[k].Time = 60 + k * 0.25f;
    QFile time(kt::TimeLogPath(dir.path(), 2));
    time.open(QIODevice::WriteOnly);
    time.write(times.toBytes());
  }
};

void BM_AnalyseDetail(benchmark::State& st) {
  DetailFiles files;
  for (auto _ : st) benchmark::DoNotOptimize(kt::AnalyseDetail(files.log[0]));
}
BENCHMARK(BM_AnalyseDetail)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

class ReplayTicks final : public kt::TickSource {
 public:
  int64_t now = 0;
  int64_t Now() const override { return now; }
  int64_t Boot() const override { return now; }
};

// Ten years of daily history: 3,650 day files, each with four finished runs of the shown mode and
// one of another, written as the end of a run writes them.
struct TenYearsOfHistory {
  QTemporaryDir dir;
  QString folder;
  QString shortName;

  TenYearsOfHistory() {
    folder = kt::HistoryFolderPath(dir.path());
    QDir().mkpath(folder);
    shortName = kt::FindMode(0)->ModeShortName;
    const QDate first(2016, 12, 14);
    kt::TimeRecord run;
    for (int day = 0; day < 3650; ++day) {
      const QDate date = first.addDays(day);
      QByteArray bytes;
      for (int k = 0; k < 5; ++k) {
        run.Time = 50.0f + float((day * 7 + k * 13) % 400) / 20;
        run.Lap.fill(run.Time / 8);
        run.Misses = k;
        const QString line = kt::HistoryRecordLine(QDateTime(date, QTime(9, 10 * k)), k == 4 ? 1 : 0, run,
                                                   QStringLiteral("SC"), 100, 0);
        bytes += kt::ToCp932(line + QStringLiteral("\r\n"));
      }
      QFile file(kt::HistoryRecordPath(dir.path(), date));
      file.open(QIODevice::WriteOnly);
      file.write(bytes);
    }
  }
};

// F5 on a run outside the top 100: every day file read, parsed and counted.
void BM_PlaceAmongTenYearsOfHistory(benchmark::State& st) {
  static const TenYearsOfHistory history;  // written once, for every run of the benchmark
  for (auto _ : st) {
    const kt::HistoryPlace place = kt::PlaceAmongHistory(history.folder, history.shortName, 60.0f);
    if (place.runs != 4 * 3650) st.SkipWithError("not every run was counted");
    benchmark::DoNotOptimize(place);
  }
}
BENCHMARK(BM_PlaceAmongTenYearsOfHistory)->Unit(benchmark::kMillisecond);

// One step of the replay: the next keystroke lights up, the meter, the laps and the graph follow.
void BM_ReplayFrame(benchmark::State& st) {
  DetailFiles files;
  ReplayTicks ticks;
  files.state.DetailKind = 0;
  kt::FormD window(files.state, nullptr, {}, &ticks);
  if (!window.Load()) st.SkipWithError("the record did not load");
  window.show();
  int next = 0;
  for (auto _ : st) {
    if (!window.ReplayRunning()) {  // again from the start
      st.PauseTiming();
      ticks.now = 0;
      window.ToggleReplay();
      next = 0;
      st.ResumeTiming();
    }
    ticks.now = window.Analysis().CumMs[size_t(next)] + 1;
    window.Timer2Tick();
    QCoreApplication::processEvents();  // the repaints the step asked for
    ++next;
  }
}
BENCHMARK(BM_ReplayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
