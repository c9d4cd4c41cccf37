#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <malloc.h>

#include <atomic>
#include <cerrno>

#include "history/heavy_cache.h"
#include "history/heavy_scan.h"
#include "platform/cp932.h"
#include "platform/file_store.h"
#include "records/history_lines.h"

namespace {

// Ten years of daily practice: 3,650 day files of ten finished runs each, every run's laps
// different, with the line format the program writes.
constexpr int kDays = 3650;
constexpr int kRunsPerDay = 10;
const QDate kFirstDay(2016, 1, 1);

struct TenYears {
  QTemporaryDir dir;
  QString folder = dir.filePath(QStringLiteral("QZ全履歴"));
  QDate lastDay = kFirstDay.addDays(kDays - 1);

  TenYears() {
    QDir().mkpath(folder);
    for (int d = 0; d < kDays; ++d) WriteDay(kFirstDay.addDays(d), d);
  }
  void WriteDay(const QDate& day, int seed) const {
    QByteArray bytes;
    for (int i = 0; i < kRunsPerDay; ++i) {
      kt::TimeRecord run;
      for (int k = 0; k < 8; ++k) {
        run.Lap[size_t(k)] = float(5000 + (seed * 131 + i * 71 + k * 37) % 4000) / 1000;
        run.Time += run.Lap[size_t(k)];
      }
      const QDateTime at(day, QTime(8, i));
      bytes += kt::ToCp932(kt::HistoryRecordLine(at, 0, run, QStringLiteral("SC"), 100, 0)) + "\r\n";
    }
    QFile f(folder + u'/' + day.toString(QStringLiteral("yyMMdd")) + QStringLiteral("t.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
  }
  kt::HeavyScanRequest Request(const QDate& today) const {
    return {folder, 0, kt::HistoryDayFiles(folder), today};
  }
  void RemoveCaches() const {
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.kzb")}, QDir::Files))
      QFile::remove(folder + u'/' + name);
  }
};

TenYears& History() {
  static TenYears years;
  return years;
}

}  // namespace

// The heap in use above what it was when counting started, and its peak: every allocation of the
// program, Qt's included, goes through these.
namespace heap {
std::atomic<bool> counting{false};
std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};
void Start() {
  inUse = 0;
  peak = 0;
  counting = true;
}
double StopMegabytes() {
  counting = false;
  return double(peak.load()) / (1024 * 1024);
}
void Add(void* p) {
  if (!p || !counting) return;
  const long long now = inUse += (long long)malloc_usable_size(p);
  long long seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {}
}
void Remove(void* p) {
  if (p && counting) inUse -= (long long)malloc_usable_size(p);
}
}  // namespace heap

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);
void* malloc(size_t n) {
  void* p = __libc_malloc(n);
  heap::Add(p);
  return p;
}
void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  heap::Add(p);
  return p;
}
void* realloc(void* old, size_t n) {
  heap::Remove(old);
  void* p = __libc_realloc(old, n);
  heap::Add(p ? p : old);
  return p;
}
void* memalign(size_t alignment, size_t n) {
  void* p = __libc_memalign(alignment, n);
  heap::Add(p);
  return p;
}
void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }
int posix_memalign(void** out, size_t alignment, size_t n) {
  *out = memalign(alignment, n);
  return *out ? 0 : ENOMEM;
}
void free(void* p) {
  heap::Remove(p);
  __libc_free(p);
}
}

namespace {

// The first "データ取得" on a history without a cache: every day file read, the cache written. The
// day files are read from the page cache, as on a second opening of the program.
void BM_HeavyFirstScan(benchmark::State& bench) {
  TenYears& h = History();
  const kt::HeavyScanRequest request = h.Request(h.lastDay.addDays(1));
  double peak = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    h.RemoveCaches();
    heap::Start();
    bench.ResumeTiming();
    const auto result = kt::ScanHeavyHistory(request);
    benchmark::DoNotOptimize(result->lists.Runs());
    bench.PauseTiming();
    peak = std::max(peak, heap::StopMegabytes());
    bench.ResumeTiming();
  }
  bench.counters["runs"] = kDays * kRunsPerDay;
  bench.counters["heap_peak_MB"] = peak;
}
BENCHMARK(BM_HeavyFirstScan)->Unit(benchmark::kMillisecond);

// The usual "データ取得": the cache written on the last day, and one new day of runs since.
void BM_HeavyScanWithCacheAndOneNewDay(benchmark::State& bench) {
  TenYears& h = History();
  h.RemoveCaches();
  // The cache as written on the last day (holding every earlier day), then that day's own file.
  kt::ScanHeavyHistory(h.Request(h.lastDay));
  const QString cacheName = kt::HeavyCacheName(h.lastDay, 0);
  const QByteArray cache = *kt::ReadWholeFile(h.folder + u'/' + cacheName);
  const kt::HeavyScanRequest request = h.Request(h.lastDay.addDays(1));
  double peak = 0;
  for (auto _ : bench) {
    bench.PauseTiming();
    h.RemoveCaches();
    kt::ReplaceFileContents(h.folder + u'/' + cacheName, cache);
    heap::Start();
    bench.ResumeTiming();
    const auto result = kt::ScanHeavyHistory(request);
    benchmark::DoNotOptimize(result->cacheRead);
    bench.PauseTiming();
    peak = std::max(peak, heap::StopMegabytes());
    bench.ResumeTiming();
  }
  bench.counters["heap_peak_MB"] = peak;
}
BENCHMARK(BM_HeavyScanWithCacheAndOneNewDay)->Unit(benchmark::kMillisecond);

// The cache reader alone, on the cache of a user with a few hundred runs (arg 300) and on one whose
// lists are all full (arg 9999): every cache is 10001 rows long, the empty ones included.
void BM_ReadHeavyCache(benchmark::State& bench) {
  kt::HeavyLists lists;
  for (int i = 0; i < int(bench.range(0)); ++i) {
    lists.kiho[0].push_back(45000 + i);
    for (size_t k = 1; k < 9; ++k) lists.kiho[k].push_back(5000 + i);
    lists.pooled.push_back(5000 + i);
  }
  const QByteArray bytes = kt::HeavyCacheBytes(lists);
  for (auto _ : bench) benchmark::DoNotOptimize(kt::ReadHeavyCache(bytes)->Runs());
}
BENCHMARK(BM_ReadHeavyCache)->Arg(300)->Arg(9999)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A month of practice as a newcomer to the comparison has it: 37 day files of three runs each.
struct Month {
  static constexpr int kMonthDays = 37;
  QTemporaryDir dir;
  QString folder = dir.filePath(QStringLiteral("QZ全履歴"));
  QDate lastDay = kFirstDay.addDays(kMonthDays - 1);
  QByteArray cache;  // as written on the last day

  Month() {
    QDir().mkpath(folder);
    for (int d = 0; d < kMonthDays; ++d) {
      QByteArray bytes;
      for (int i = 0; i < 3; ++i) {
        kt::TimeRecord run;
        for (int k = 0; k < 8; ++k) {
          run.Lap[size_t(k)] = float(5000 + (d * 131 + i * 71 + k * 37) % 4000) / 1000;
          run.Time += run.Lap[size_t(k)];
        }
        bytes += kt::ToCp932(kt::HistoryRecordLine(QDateTime(kFirstDay.addDays(d), QTime(8, i)), 0, run,
                                                   QStringLiteral("SC"), 100, 0)) + "\r\n";
      }
      QFile f(folder + u'/' + kFirstDay.addDays(d).toString(QStringLiteral("yyMMdd")) + QStringLiteral("t.txt"));
      f.open(QIODevice::WriteOnly);
      f.write(bytes);
    }
    kt::ScanHeavyHistory(Request(lastDay));
    cache = *kt::ReadWholeFile(folder + u'/' + kt::HeavyCacheName(lastDay, 0));
  }
  kt::HeavyScanRequest Request(const QDate& today) const { return {folder, 0, kt::HistoryDayFiles(folder), today}; }
  void SetCache(bool present) const {
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.kzb")}, QDir::Files))
      QFile::remove(folder + u'/' + name);
    if (present) kt::ReplaceFileContents(folder + u'/' + kt::HeavyCacheName(lastDay, 0), cache);
  }
};

// "データ取得" the day after the last: arg 0 without a cache (every day file read), arg 1 with the
// cache of the last day (that day's file and the cache read), arg 2 again on the same day (the cache
// the scan before wrote, read and written again). Every scan writes the new cache.
void BM_HeavyScanMonth(benchmark::State& bench) {
  static Month month;
  const kt::HeavyScanRequest request = month.Request(month.lastDay.addDays(1));
  const int64_t kind = bench.range(0);
  if (kind == 2) month.SetCache(true);
  for (auto _ : bench) {
    if (kind < 2) {
      bench.PauseTiming();
      month.SetCache(kind == 1);
      bench.ResumeTiming();
    }
    const auto result = kt::ScanHeavyHistory(request);
    benchmark::DoNotOptimize(result->lists.Runs());
  }
}
BENCHMARK(BM_HeavyScanMonth)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
