#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "history/slow_kana.h"
#include "history/weak_list.h"
#include "platform/file_store.h"
#include "records/kana_stats.h"
#include "records/record_files.h"
#include "records/word_stats.h"

namespace {

// A kanji-mode folder whose per-word and per-kana statistics are full: every word and every kana
// cell has ten and fifty samples, about half the words are weak.
struct FullStatistics {
  QTemporaryDir dir;
  kt::WeakListSource source;

  FullStatistics() {
    source = {dir.path(), 2, 60.0f, 0.05f, 0};
    kt::WordStatsLog words;
    for (int i = 0; i < kt::WordStatsLog::kRecordCount; ++i) {
      for (int s = 0; s < 10; ++s) {
        words.Records[size_t(i)].TimeHist[size_t(s)] = 0.1f + float((i * 7 + s) % 211) * 0.001f;
        words.Records[size_t(i)].LossHist[size_t(s)] = float(s % 3) * 0.01f;
      }
    }
    kt::KanaStatsLog kana;
    for (int c = 0; c < kt::KanaStatsLog::kCellCount; ++c)
      for (int s = 0; s < 50; ++s) kana.Cells[size_t(c)].TimeHist[size_t(s)] = 0.1f + float((c * 13 + s) % 97) * 0.001f;
    kt::ReplaceFileContents(kt::WordStatsLogPath(dir.path(), 2), words.toBytes());
    kt::ReplaceFileContents(kt::KanaStatsLogPath(dir.path(), 2), kana.toBytes());
  }
};

// What the drill window's load computes: the weak list from the file and the slow-kana hints.
void BM_WeakListAndSlowKanaFromFiles(benchmark::State& bench) {
  FullStatistics stats;
  kt::WeakList list;
  for (auto _ : bench) {
    kt::BuildWeakList(list, stats.source);
    auto captions = kt::ShowSlowKana(stats.dir.path(), 2, {});
    benchmark::DoNotOptimize(captions);
    benchmark::DoNotOptimize(list.WeakCount);
  }
  bench.counters["weak"] = double(list.WeakCount);
}
BENCHMARK(BM_WeakListAndSlowKanaFromFiles)->Unit(benchmark::kMicrosecond);

// The list alone from statistics already in memory.
void BM_FillWeakList(benchmark::State& bench) {
  FullStatistics stats;
  kt::WeakList list;
  kt::BuildWeakList(list, stats.source);
  for (auto _ : bench) {
    kt::FillWeakList(list, 2, 60.0f, 0.05f, 0);
    benchmark::DoNotOptimize(list.Rows.data());
  }
}
BENCHMARK(BM_FillWeakList)->Unit(benchmark::kMicrosecond);

}  // namespace
