#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/settings_file.h"
#include "core/shared_state.h"

namespace {

// Reading plus writing "ComQZ.kzb" as start-up and every save do.
void BM_SettingsReadWrite(benchmark::State& bench) {
  QTemporaryDir dir;
  kt::SharedState state;
  state.ProgramFolder = dir.path();
  kt::ApplyStartupCorrections(state);
  state.EntryHandleName() = QStringLiteral("ハンドル名");
  kt::WriteSettingsFile(state);
  for (auto _ : bench) {
    kt::SharedState read;
    read.ProgramFolder = dir.path();
    kt::LoadSettingsAtStartup(read);
    benchmark::DoNotOptimize(kt::WriteSettingsFile(read).ok);
  }
}
BENCHMARK(BM_SettingsReadWrite)->Unit(benchmark::kMicrosecond);

// The same without the file system: what the item forms and the code page cost.
void BM_SettingsDecodeEncode(benchmark::State& bench) {
  kt::SharedState state;
  kt::ApplyStartupCorrections(state);
  state.EntryHandleName() = QStringLiteral("ハンドル名");
  const QByteArray bytes = kt::EncodeSettings(state);
  for (auto _ : bench) {
    kt::SharedState read;
    kt::DecodeSettings(bytes, kt::kSettingsLineCount, read);
    benchmark::DoNotOptimize(kt::EncodeSettings(read));
  }
}
BENCHMARK(BM_SettingsDecodeEncode)->Unit(benchmark::kMicrosecond);

}  // namespace

