#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/run_text.h"
#include "core/shared_state.h"
#include "platform/file_store.h"
#include "platform/wall_clock.h"
#include "records/detail_log.h"
#include "records/detail_text.h"
#include "records/kana_stats.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "records/top99_report.h"
#include "records/word_stats.h"

namespace {

// A finished kanji run with a miss every few keys, in a folder whose statistics files are full size.
struct FinishedRun {
  QTemporaryDir dir;
  kt::SharedState state;
  kt::RunText text;
  kt::DetailLog detail;
  kt::FixedClock clock{QDateTime(QDate(2014, 1, 12), QTime(10, 0, 0))};

  FinishedRun() {
    state.ProgramFolder = dir.path();
    state.ModeIndex = 2;
    const char* letters = "kyoutonosyashinn";  // 16 letters then a gap
    const char* codes = "0011010100010N01";
    for (int i = 0; i < 400; ++i) {
      const bool gap = i % 17 == 16;
      text.RunRomaji[size_t(i)] = gap ? '_' : letters[i % 17];
      text.RunPattern[size_t(i)] = gap ? '\0' : codes[i % 17];
      text.PosWord[size_t(i)] = gap ? kt::RunText::GapWord : i / 17;
      detail[0].KeyInterval[size_t(i)] = float(150 + i % 40);
      detail[0].MissLoss[size_t(i)] = i % 7 == 0 ? 60.0f : -1000.0f;
    }
    for (int w = 0; w < 201; ++w) text.RunWordIndex[size_t(w)] = (w * 37) % 3331;
    for (int i = 0; i < 20; ++i) {
      kt::UpdateKanaStats(dir.path(), 2, text, detail[0]);
      kt::UpdateWordStats(dir.path(), 2, text, detail[0]);
    }
  }
};

// Steps 3 and 4 of the end of a run: both statistics files read, updated and saved whole.
void BM_StatisticsOfOneRun(benchmark::State& bench) {
  FinishedRun run;
  for (auto _ : bench) {
    bool ok = kt::UpdateKanaStats(run.dir.path(), 2, run.text, run.detail[0]).ok;
    ok &= kt::UpdateWordStats(run.dir.path(), 2, run.text, run.detail[0]).ok;
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_StatisticsOfOneRun)->Unit(benchmark::kMicrosecond);

// The same without the disk: read, cut into kana, add the samples and encode both files.
void BM_StatisticsOfOneRunInMemory(benchmark::State& bench) {
  FinishedRun run;
  const QByteArray kana = *kt::ReadWholeFile(kt::KanaStatsLogPath(run.dir.path(), 2));
  const QByteArray words = *kt::ReadWholeFile(kt::WordStatsLogPath(run.dir.path(), 2));
  constexpr size_t n = kt::RunText::RunLength;
  const kt::DetailRecord& last = run.detail[0];
  for (auto _ : bench) {
    kt::KanaStatsLog kanaLog = kt::KanaStatsLog::FromBytes(kana);
    kt::AddKanaSamples(kanaLog, 2,
                       kt::CutKanaUnits(std::string_view(run.text.RunRomaji.data(), n),
                                        std::string_view(run.text.RunPattern.data(), n),
                                        std::span(run.text.ZSpelled).first(n), last.KeyInterval, last.MissLoss));
    kt::WordStatsLog wordLog = kt::WordStatsLog::FromBytes(words);
    kt::AddWordSamples(wordLog, std::span(run.text.PosWord).first(n), run.text.RunWordIndex, last.KeyInterval,
                       last.MissLoss);
    benchmark::DoNotOptimize(kanaLog.toBytes().size() + wordLog.toBytes().size());
  }
}
BENCHMARK(BM_StatisticsOfOneRunInMemory)->Unit(benchmark::kMicrosecond);

void BM_DetailDump(benchmark::State& bench) {
  FinishedRun run;
  for (auto _ : bench) benchmark::DoNotOptimize(kt::WriteDetailText(run.state, run.detail).ok);
}
BENCHMARK(BM_DetailDump)->Unit(benchmark::kMicrosecond);

// The report of a full top 100 (99 listed), written and handed to a viewer that does nothing.
void BM_Top99Report(benchmark::State& bench) {
  FinishedRun run;
  kt::TimeLog log;
  for (int i = 0; i < 100; ++i) {
    log[i].Time = 50.0f + float(i) * 0.25f;
    for (int k = 0; k < 8; ++k) log[i].Lap[size_t(k)] = log[i].Time / 8 + float(k % 3 - 1) * 0.1f;
    log[i].Misses = i % 5;
    log[i].Date = QStringLiteral("14.01.12");
  }
  kt::ReplaceFileContents(kt::TimeLogPath(run.dir.path(), 2), log.toBytes());
  if (bench.range(0) == 0) {
    for (auto _ : bench) benchmark::DoNotOptimize(kt::Top99ReportText(log, QStringLiteral("漢　字")).size());
    return;
  }
  for (auto _ : bench) {
    benchmark::DoNotOptimize(kt::WriteTop99Report(run.state, run.clock, [](const QString&) { return true; }).ok);
  }
}
// Arg 0: the text alone; 1: read, written and handed over as from the menu.
BENCHMARK(BM_Top99Report)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
