#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "platform/fonts.h"
#include "records/detail_analysis.h"
#include "records/detail_log.h"
#include "records/record_files.h"
#include "records/ui/form_d.h"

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
    kt::DetailRecord& r = log[0];
    const char* letters = "kanjinoyomi";
    float total = 0;
    for (int i = 0; i < 400; ++i) {
      const bool gap = i % 8 == 7;
      r.KeyLetter[size_t(i)] = QString(QChar(gap ? '_' : letters[i % 11]));
      r.KeyPatternCode[size_t(i)] = gap ? QString() : QStringLiteral("1");
      r.KeyWordOrdinal[size_t(i)] = gap ? 400 : i / 8;
      r.KeyInterval[size_t(i)] = float(150 + (i * 37) % 100);
      r.MissLoss[size_t(i)] = i % 37 == 0 ? 60.0f : -1000.0f;
      r.Lap[size_t(i / 50)] += r.KeyInterval[size_t(i)] / 1000;
      total += r.KeyInterval[size_t(i)] / 1000;
    }
    r.Time = total;
    r.Misses = 11;
    for (int w = 0; w < 201; ++w) r.RunWordText[size_t(w)] = QStringLiteral("東京都庁舎");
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

// Reading the file, the analysis, filling every control and the first paint.
void BM_LoadAndShowFormD(benchmark::State& st) {
  DetailFiles files;
  for (auto _ : st) {
    files.state.DetailKind = 0;
    kt::FormD window(files.state);
    if (!window.Load()) st.SkipWithError("the record did not load");
    window.show();
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_LoadAndShowFormD)->Unit(benchmark::kMillisecond);

}  // namespace
