#include <benchmark/benchmark.h>

#include <vector>

#include "run/run_text_builder.h"
#include "words/word_lookup.h"

namespace {

// One whole READY build, retries included, from a mode's compiled list.
void BM_BuildRunText(benchmark::State& state) {
  const int mode = int(state.range(0));
  const kt::SpellingSettings spelling;
  const kt::WordSource source = kt::ModeWordSource(mode, spelling.SpellCha);
  kt::Random random(42);
  int64_t attempts = 0, failed = 0;
  for (auto _ : state) {
    kt::RunTextBuild build = kt::BuildRunText(source, spelling, random);
    attempts += build.Attempts;
    failed += build.Ok ? 0 : 1;
    benchmark::DoNotOptimize(build);
  }
  state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
  state.counters["failed"] = benchmark::Counter(double(failed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildRunText)
    ->ArgName("mode")
    ->DenseRange(0, kt::kWordModeCount - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A list without holes: every row of the four compiled lists in turn, so that every attempt draws
// real words (the lists as they stand leave most indexes empty).
void BM_BuildRunTextEveryIndexFilled(benchmark::State& state) {
  std::vector<const kt::WordRow*> rows;
  for (int mode = 0; mode < kt::kWordModeCount; ++mode)
    for (int32_t i = 0; i < kt::ListWordCount(mode); ++i)
      if (const kt::WordRow* row = kt::FindWordRow(mode, i)) rows.push_back(row);
  kt::WordSource source;
  source.ModeIndex = 2;
  source.WordCount = 3331;
  source.Lookup = [&rows](int32_t index, kt::WordEntry& results) {
    const kt::WordRow& row = *rows[size_t(index) % rows.size()];
    const auto raw = [](QStringView view) {
      return QString::fromRawData(reinterpret_cast<const QChar*>(view.utf16()), view.size());
    };
    results.WordText = raw(row.Text());
    results.WordRomaji = raw(row.Romaji(0));
    results.WordPattern = raw(row.Pattern());
  };
  kt::Random random(42);
  int64_t attempts = 0;
  for (auto _ : state) {
    kt::RunTextBuild build = kt::BuildRunText(source, {}, random);
    attempts += build.Attempts;
    benchmark::DoNotOptimize(build);
  }
  state.counters["attempts"] = benchmark::Counter(double(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildRunTextEveryIndexFilled)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A single lookup, the step a build repeats for every word it draws.
void BM_GetModeWord(benchmark::State& state) {
  kt::WordEntry results;
  int32_t index = 0;
  for (auto _ : state) {
    kt::GetModeWord(results, 2, index, 0);
    index = (index + 97) % 3331;
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_GetModeWord);

}  // namespace

