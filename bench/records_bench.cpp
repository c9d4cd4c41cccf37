#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/run_text.h"
#include "core/settings_file.h"
#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "records/end_of_run.h"
#include "records/history_lines.h"
#include "records/record_files.h"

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

}  // namespace

