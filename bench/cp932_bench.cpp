// Code page 932 conversion of long texts: the encoder must stay linear however many characters the
// code page lacks, and the decoder however corrupt the bytes are.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include "platform/cp932.h"

namespace {

constexpr int kLength = 65535;

void BM_EncodeKana(benchmark::State& bench) {
  const QString text(kLength, QChar(u'あ'));
  for (auto _ : bench) benchmark::DoNotOptimize(kt::ToCp932(text));
}
BENCHMARK(BM_EncodeKana)->Unit(benchmark::kMillisecond);

// Every character one that becomes "?"; ten times as long must take ten times as long.
void BM_EncodeUncodable(benchmark::State& bench) {
  const QString text(int(bench.range(0)), QChar(0xFFFD));
  for (auto _ : bench) benchmark::DoNotOptimize(kt::ToCp932(text));
}
BENCHMARK(BM_EncodeUncodable)->Arg(kLength)->Arg(10 * kLength)->Unit(benchmark::kMillisecond);

// Uncodable characters between kana: the converter meets a bad character at every other step.
void BM_EncodeMixed(benchmark::State& bench) {
  QString text;
  for (int i = 0; i < kLength; ++i) text += i % 2 ? QChar(0x00E9) : QChar(u'漢');
  for (auto _ : bench) benchmark::DoNotOptimize(kt::ToCp932(text));
}
BENCHMARK(BM_EncodeMixed)->Unit(benchmark::kMillisecond);

// Bytes that are no code page 932 text at all: lead bytes with no valid trail.
void BM_DecodeCorrupt(benchmark::State& bench) {
  QByteArray bytes;
  for (int i = 0; i < bench.range(0); ++i) bytes.append(char(0x85)).append(char(0x0A));
  for (auto _ : bench) benchmark::DoNotOptimize(kt::FromCp932(bytes));
}
BENCHMARK(BM_DecodeCorrupt)->Arg(kLength)->Arg(10 * kLength)->Unit(benchmark::kMillisecond);

void BM_DecodeKana(benchmark::State& bench) {
  const QByteArray bytes = kt::ToCp932(QString(kLength, QChar(u'あ')));
  for (auto _ : bench) benchmark::DoNotOptimize(kt::FromCp932(bytes));
}
BENCHMARK(BM_DecodeKana)->Unit(benchmark::kMillisecond);

}  // namespace
