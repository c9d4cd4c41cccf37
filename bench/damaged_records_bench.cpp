#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "history/overall_results.h"
#include "history/weak_list.h"
#include "platform/file_store.h"
#include "platform/record_io.h"
#include "records/detail_log.h"
#include "records/kana_stats.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "records/word_stats.h"

namespace {

constexpr qint64 kGiB = qint64(1) << 30;
constexpr qint64 kMiB = qint64(1) << 20;

// A folder whose record files of mode 0 hold sound records followed by a long tail of zeros (a
// damaged copy; sparse, so the disk holds almost nothing of it): 1 GiB per-kana, time and detail
// logs and a 200 MiB per-word file.
struct DamagedFolder {
  QTemporaryDir dir;
  QString folder = dir.path();
  kt::WeakListSource source{folder, 0, 60.0f, 0.05f, 0};

  DamagedFolder() {
    kt::WordStatsLog words;
    for (int i = 0; i < 2155; ++i)
      for (int s = 0; s < 10; ++s) words.Records[size_t(i)].TimeHist[size_t(s)] = 0.1f + float((i * 7 + s) % 211) * 0.001f;
    kt::KanaStatsLog kana;
    for (int c = 0; c < kt::KanaStatsLog::kCellCount; ++c)
      for (int s = 0; s < 50; ++s) kana.Cells[size_t(c)].TimeHist[size_t(s)] = 0.1f + float((c * 13 + s) % 97) * 0.001f;
    kt::TimeLog time = kt::TimeLog::FromBytes({});
    time.applyLoadDefaults();
    time[0].Time = 60;
    kt::DetailLog detail;
    detail[0].Time = 60;
    write(kt::WordStatsLogPath(folder, 0), words.toBytes(), 200 * kMiB);
    write(kt::KanaStatsLogPath(folder, 0), kana.toBytes(), kGiB);
    write(kt::TimeLogPath(folder, 0), time.toBytes(), kGiB);
    write(kt::DetailLogPath(folder, 0), detail.toBytes(), kGiB);
  }
  static void write(const QString& path, const QByteArray& records, qint64 size) {
    kt::ReplaceFileContents(path, records);
    QFile(path).resize(size);
  }
};

void BM_DamagedKanaStatsRead(benchmark::State& bench) {
  DamagedFolder damaged;
  const QString path = kt::KanaStatsLogPath(damaged.folder, 0);
  for (auto _ : bench) {
    const kt::KanaStatsLog log = kt::ReadRecordFile<kt::KanaStatsLog>(path);
    benchmark::DoNotOptimize(log.Cells[0].TimeHist[0]);
  }
}
BENCHMARK(BM_DamagedKanaStatsRead)->Unit(benchmark::kMillisecond);

// What the overall results and the reference chart read: the time and detail logs.
void BM_DamagedTimeAndDetailRead(benchmark::State& bench) {
  DamagedFolder damaged;
  for (auto _ : bench) {
    auto runs = kt::ReadModeRuns(damaged.folder, kt::OverallView::Normal);
    benchmark::DoNotOptimize(runs);
  }
}
BENCHMARK(BM_DamagedTimeAndDetailRead)->Unit(benchmark::kMillisecond);

void BM_DamagedWeakListBuild(benchmark::State& bench) {
  DamagedFolder damaged;
  kt::WeakList list;
  for (auto _ : bench) {
    kt::BuildWeakList(list, damaged.source);
    benchmark::DoNotOptimize(list.WeakCount);
  }
}
BENCHMARK(BM_DamagedWeakListBuild)->Unit(benchmark::kMillisecond);

// Overcoming a word rewrites the per-word file; its 200 MiB tail must come through whole.
void BM_DamagedWeakWordOvercome(benchmark::State& bench) {
  DamagedFolder damaged;
  kt::WeakList list;
  kt::BuildWeakList(list, damaged.source);
  for (auto _ : bench) {
    const kt::SaveResult saved = kt::RemoveOvercomeWord(list, 0, damaged.source);
    benchmark::DoNotOptimize(saved.ok);
  }
  bench.counters["bytes"] = double(QFile(kt::WordStatsLogPath(damaged.folder, 0)).size());
}
BENCHMARK(BM_DamagedWeakWordOvercome)->Unit(benchmark::kMillisecond);

}  // namespace
