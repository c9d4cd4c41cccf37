// The ranking view with 20,000 participants per section: the file parsed and the view data built,
// and the whole view loaded and shown (both lists, both histograms, the position panel).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "platform/file_store.h"
#include "ranking/ranking_data.h"
#include "ranking/ranking_file.h"
#include "ranking/ranking_lists.h"
#include "ranking/ui/frm_webrkg.h"

namespace {

using namespace kt;

// Builds the whole ranking file in memory with CRLF line ends: a first line, one section of
// kMaxParticipants lines of name, whole score and tag, then four more sections with the same names
// and times to three decimals, each section closed by "--". Scores fall by 40 per line (player0
// 1000000, player1 999960), and times rise by 0.01 (player0 "30.000", player2 "30.020").
QByteArray BigRankingFile() {
  const int n = RankingFile::kMaxParticipants;
  QByteArray bytes = "26.12.01\r\n";
  for (int i = 0; i < n; ++i) bytes += "player" + QByteArray::number(i) + "," + QByteArray::number(1000000 - i * 40) + ",SA\r\n";
  bytes += "--\r\n";
  for (int m = 0; m < 4; ++m) {
    for (int i = 0; i < n; ++i)
      bytes += "player" + QByteArray::number(i) + "," + QByteArray::number(30 + i * 0.01, 'f', 3) + ",XA\r\n";
    bytes += "--\r\n";
  }
  return bytes;
}

// The bytes are built once, outside the timed loop. Each iteration parses the whole file, and
// DoNotOptimize on ok keeps the parse from being dropped.
void BM_Parse(benchmark::State& state) {
  const QByteArray bytes = BigRankingFile();
  for (auto _ : state) benchmark::DoNotOptimize(ParseRankingFile(bytes).ok);
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_BuildData(benchmark::State& state) {
  // Parsing happens once. Only the build is timed, fed value-initialized time logs for every mode.
  const RankingParse parse = ParseRankingFile(BigRankingFile());
  const std::array<TimeLog, kModeCount> logs{};
  for (auto _ : state) benchmark::DoNotOptimize(BuildRankingData(parse.file, logs).ParticipantCount);
}
BENCHMARK(BM_BuildData)->Unit(benchmark::kMillisecond);

// The overall list and one mode list, as a load formats them.
void BM_FormatLists(benchmark::State& state) {
  // Data is built once. Each iteration formats the overall list and the list of mode 0; summing
  // both sizes keeps both results in use.
  const RankingData data = BuildRankingData(ParseRankingFile(BigRankingFile()).file, {});
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildOverallList(data).lines.size() + BuildModeList(data, 0).lines.size());
}
BENCHMARK(BM_FormatLists)->Unit(benchmark::kMillisecond);

void BM_ParseAndBuild(benchmark::State& state) {
  const QByteArray bytes = BigRankingFile();
  const std::array<TimeLog, kModeCount> logs{};
  // The full path from bytes to formatted lists, repeated every iteration.
  for (auto _ : state) {
    const RankingParse parse = ParseRankingFile(bytes);
    const RankingData data = BuildRankingData(parse.file, logs);
    benchmark::DoNotOptimize(BuildOverallList(data).lines.size() + BuildModeList(data, 0).lines.size());
  }
}
BENCHMARK(BM_ParseAndBuild)->Unit(benchmark::kMillisecond);

void BM_LoadAndShowView(benchmark::State& state) {
  // The file goes once into a temporary program folder. Each iteration makes a fresh view, loads
  // and shows it; a failed load marks the run as an error.
  QTemporaryDir folder;
  ReplaceFileContents(JoinPath(folder.path(), QStringLiteral("QZlkg.csv")), BigRankingFile());
  SharedState shared;
  shared.ProgramFolder = folder.path();
  for (auto _ : state) {
    frmWebrkg view(shared);
    if (!view.Load(nullptr)) state.SkipWithError("not loaded");
    view.show();
    // Only posted UpdateRequest events are delivered, so the time includes the view's first paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
}
// Only three iterations are run.
BENCHMARK(BM_LoadAndShowView)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
