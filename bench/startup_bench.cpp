// Start-up inside one process, offscreen: the settings read with the corrections, then the main
// window built, shown and painted. The process's own start (loading the Qt libraries, creating the
// application) comes before this and is measured from outside.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

#include "core/settings_file.h"
#include "core/shared_state.h"
#include "run/ui/frm_main.h"

namespace {

void BM_SettingsToShownMainWindow(benchmark::State& bench) {
  QTemporaryDir dir;
  for (auto _ : bench) {
    kt::SharedState state;
    state.ProgramFolder = dir.path();
    kt::LoadSettingsAtStartup(state);
    kt::ApplyStartupCorrections(state);
    auto window = std::make_unique<kt::frmMain>(state);
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    bench.PauseTiming();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_SettingsToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
