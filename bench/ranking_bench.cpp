// The ranking view's data: a ranking file of 20,000 participants in each of its five sections
// parsed, with both kinds of list and the summaries built from it.
#include <benchmark/benchmark.h>

#include <QString>

#include "platform/cp932.h"
#include "ranking/ranking_data.h"

namespace {

QByteArray BigRankingFile() {
  QString text = QStringLiteral("24/03/01 updated\r\n");
  for (int i = 0; i < 20000; ++i) text += QStringLiteral("参加者%1,%2,SA\r\n").arg(i).arg(1000000 - i * 40);
  text += QStringLiteral("--\r\n");
  for (int mode = 0; mode < 4; ++mode) {
    for (int i = 0; i < 20000; ++i)
      text += i < 18000 ? QStringLiteral("参加者%1,%2,SA\r\n").arg(i).arg(30.0 + i * 0.01, 0, 'f', 3)
                        : QStringLiteral("参加者%1,999,-\r\n").arg(i);
    text += QStringLiteral("--\r\n");
  }
  return kt::ToCp932(text);
}

void BM_ParseAndListRankingFile(benchmark::State& bench) {
  const QByteArray bytes = BigRankingFile();
  kt::UserTimes user;
  user.current = {45.123f, 60.0f, 999, 80.0f};
  user.attainable = {44.0f, 58.0f, 999, 79.0f};
  for (auto _ : bench) {
    kt::RankingData data = kt::ParseRanking(bytes, user);
    benchmark::DoNotOptimize(kt::OverallList(data));
    for (int mode = 0; mode < 4; ++mode) benchmark::DoNotOptimize(kt::ModeList(data, mode));
    benchmark::DoNotOptimize(kt::BuildPositionText(data, false));
  }
}
BENCHMARK(BM_ParseAndListRankingFile)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void BM_ParseRankingFile(benchmark::State& bench) {
  const QByteArray bytes = BigRankingFile();
  for (auto _ : bench) benchmark::DoNotOptimize(kt::ParseRanking(bytes, kt::UserTimes{}));
}
BENCHMARK(BM_ParseRankingFile)->Unit(benchmark::kMillisecond);
}  // namespace
