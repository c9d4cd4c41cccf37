#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <QTemporaryDir>

#include "core/run_text.h"
#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "records/end_of_run.h"
#include "records/history_lines.h"
#include "records/record_files.h"
#include "records/ui/frm_dialog.h"

namespace {

// A mode with a long history: a full top 100, four detail slots of kanji words and a full
// per-day summary, as on disk after years of practice.
struct FullMode {
  QTemporaryDir dir;
  kt::SharedState state;
  kt::ModeRecords records;
  kt::RunText text;
  kt::TimeRecord run;
  kt::FixedClock clock{QDateTime(QDate(2014, 1, 12), QTime(10, 0, 0))};

  FullMode() {
    state.ProgramFolder = dir.path();
    state.ModeIndex = 2;
    kt::ApplyStartupCorrections(state);
    const char* letters = "kanjinoyomi";
    for (int i = 0; i < 400; ++i) {
      const bool gap = i % 8 == 7;
      text.RunRomaji[size_t(i)] = gap ? '_' : letters[i % 11];
      text.RunPattern[size_t(i)] = gap ? '\0' : '0';
      text.PosWord[size_t(i)] = gap ? 400 : i / 8;
      text.PosTick[size_t(i + 1)] = text.PosTick[size_t(i)] + 180;
    }
    for (int w = 0; w < 201; ++w) text.RunWordText[size_t(w)] = QStringLiteral("東京都庁舎");
    run.Time = 72.0f;
    run.Lap = {9, 9, 9, 9, 9, 9, 9, 9};
    run.Date = QStringLiteral("14.01.12");
    for (int i = 0; i < 100; ++i) {
      kt::TimeRecord& r = records.Time[i];
      r = run;
      r.Name = i < 15 ? QStringLiteral("山田ﾀﾛｳ") : QString();
      r.Time = 60.0f + i;
    }
    kt::FillDetail0(records.Detail, text, run);
    for (int slot = 1; slot < 4; ++slot) kt::CopyDetail(records.Detail, slot, QDate(2014, 1, 12));
    for (int d = 0; d < 400; ++d)
      kt::AddRunToPastLog(records.Past, QDate(2012, 1, 1).addDays(d).toString(QStringLiteral("yy.MM.dd")), 70,
                          5, d % 4);
    kt::SaveAll(state, records, 0, 0);
    kt::UpdateDayLog(state, records, run);
  }
};

// Everything written to disk after one finished run: slot 0, the time log, the detail log and the
// settings file, the history line and the per-day summary.
void BM_SavesAfterOneRun(benchmark::State& bench) {
  FullMode mode;
  for (auto _ : bench) {
    kt::FillDetail0(mode.records.Detail, mode.text, mode.run);
    bool ok = kt::SaveAll(mode.state, mode.records, 600, 900).ok;
    ok &= kt::AppendDayLine(mode.state, mode.run, mode.clock).ok;
    ok &= kt::UpdateDayLog(mode.state, mode.records, mode.run).ok;
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_SavesAfterOneRun)->Unit(benchmark::kMicrosecond);

// What every reset reads: the mode's time log and detail log and the per-day summary.
void BM_LoadModeRecords(benchmark::State& bench) {
  FullMode mode;
  kt::ModeRecords records;
  for (auto _ : bench) {
    kt::LoadModeRecords(records, mode.dir.path(), 2);
    benchmark::DoNotOptimize(records.Time[0].Time);
  }
}
BENCHMARK(BM_LoadModeRecords)->Unit(benchmark::kMicrosecond);

// From the last key to the place dialog on screen (the steps before it: slot 0, the speed lists, the
// best laps, the place), and the whole end-of-run chain with its saves, the reset's reload and the
// per-day summary, for a run at place 13 of a full list.
void BM_LastKeyToPlaceDialog(benchmark::State& bench) {
  FullMode mode;
  const kt::ModeRecords pristine = mode.records;
  kt::ResultAnchor anchor;
  anchor.mainFrame = QRect(100, 100, 656, 400);
  anchor.indicatorBottom = 180;
  std::chrono::steady_clock::time_point shown;
  double chain = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    mode.records = pristine;
    kt::TimeRecord run = mode.run;
    bench.ResumeTiming();
    kt::EndOfRunContext context{mode.state, mode.records, mode.text, run, mode.clock, 600, 900, {}, {}};
    context.loadModeAndReset = [&] { kt::LoadModeRecords(mode.records, mode.dir.path(), 2); };
    context.windows.placeDialog = [&](const std::array<QString, 2>& differences) {
      kt::frmDialog dialog(mode.state, anchor, differences);
      dialog.show();
      QApplication::processEvents();
      shown = std::chrono::steady_clock::now();
      dialog.close();
    };
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(kt::RecordFinishedRun(context).ok);
    const auto end = std::chrono::steady_clock::now();
    // Manual time: up to the dialog on screen; the counter: the whole chain with its saves.
    bench.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    chain += std::chrono::duration<double, std::milli>(end - start).count();
  }
  bench.counters["chain_ms"] = benchmark::Counter(chain, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LastKeyToPlaceDialog)->UseManualTime()->Unit(benchmark::kMillisecond);

// A full detail log (four slots of 400 keys and 201 kanji words) read from its bytes and written
// back: what every reset and every save does with the file.
void BM_DetailLogRead(benchmark::State& bench) {
  FullMode mode;
  const QByteArray bytes = mode.records.Detail.toBytes();
  for (auto _ : bench) benchmark::DoNotOptimize(kt::DetailLog::FromBytes(bytes));
}
BENCHMARK(BM_DetailLogRead)->Unit(benchmark::kMicrosecond);

void BM_DetailLogWrite(benchmark::State& bench) {
  FullMode mode;
  for (auto _ : bench) benchmark::DoNotOptimize(mode.records.Detail.toBytes());
}
BENCHMARK(BM_DetailLogWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
