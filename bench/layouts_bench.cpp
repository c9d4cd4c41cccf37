// The layouts: one size change of the whole main window (computed and applied, then painted), the
// pure computation alone, and the key guide's refresh for one keystroke.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/shared_state.h"
#include "layouts/main_window_layout.h"
#include "platform/fonts.h"
#include "platform/wall_clock.h"
#include "run/ui/frm_main.h"
#include "run/ui/key_guid.h"

namespace {

using namespace kt;

struct Fixture {
  Fixture() {
    state.ProgramFolder = folder.path();
    state.MissLimit() = 99;
    state.DisplaySize() = 4;
    state.SoundOff = true;
    state.KanaFont() = kPGothicFont.toString();
    state.RomajiFont() = kGothicFont.toString();
    MainWindowServices services;
    services.clock = &clock;
    window = std::make_unique<frmMain>(state, services);
    window->show();
    Paint();
  }
  void Paint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

  QTemporaryDir folder;
  SharedState state;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  std::unique_ptr<frmMain> window;
};

void BM_SwitchDisplaySize(benchmark::State& state) {
  Fixture f;  // built and gone while the application lives
  int size = 1;
  for (auto _ : state) {
    f.window->ChooseDisplaySize(size, false);
    f.Paint();
    size = size % 5 + 1;
  }
  f.window->ChooseDisplaySize(4, false);
}
BENCHMARK(BM_SwitchDisplaySize)->Unit(benchmark::kMillisecond);

void BM_ComputeMainLayout(benchmark::State& state) {
  LayoutContext context;
  int size = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LayoutForSize(MainWindowLayout(), size, context));
    size = size % 5 + 1;
  }
}
BENCHMARK(BM_ComputeMainLayout)->Unit(benchmark::kMicrosecond);

// Restore and light, as ShowNextKey does for each accepted letter: one key off, the next one on.
void BM_KeyGuideRefresh(benchmark::State& state) {
  Fixture f;  // built and gone while the application lives
  KeyGuid guide(f.state, f.window.get(), QPoint(0, 0));
  guide.show();
  f.Paint();
  const int keys[] = {26, 25, 32, 19, 16, 25, 50};
  size_t i = 0;
  for (auto _ : state) {
    guide.SetLights(GuideLights().set(size_t(keys[i++ % 7])));
    f.Paint();
  }
}
BENCHMARK(BM_KeyGuideRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
