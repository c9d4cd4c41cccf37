// The main window during a run, offscreen: a key event through to the repainted run display, and
// GO's fill of every cell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/pattern_code.h"
#include "core/shared_state.h"
#include "platform/wall_clock.h"
#include "run/ui/frm_main.h"

namespace {

using namespace kt;

class BenchTicks final : public TickSource {
 public:
  int64_t now = 1000;
  int64_t Now() const override { return now; }
  int64_t Boot() const override { return now; }
};

bool BuildText(RunText& t, const SharedState&) {
  const char* romaji = "sakura";
  const char* pattern = "010101";
  const QString kana = QStringLiteral("さくら");
  int p = 0, c = 0;
  for (int w = 0; p < RunText::RunLength; ++w) {
    for (int i = 0; i < 6; ++i, ++p) {
      t.RunRomaji[size_t(p)] = romaji[i];
      t.RunPattern[size_t(p)] = pattern[i];
    }
    t.RunRomaji[size_t(p)] = kGapLetter;
    t.RunPattern[size_t(p++)] = kGapCode;
    for (QChar ch : kana) t.KanaText[size_t(c++)] = ch;
    t.KanaText[size_t(c++)] = QChar(u'_');
  }
  return true;
}

struct Fixture {
  Fixture() {
    state.ProgramFolder = folder.path();  // the run's record files go here, never the working folder
    state.MissLimit() = 99;
    state.DisplaySize() = 4;
    state.CountdownChoice = 3;
    state.SoundOff = true;
    state.KanaFont() = QStringLiteral("ＭＳ Ｐゴシック");
    state.RomajiFont() = QStringLiteral("ＭＳ ゴシック");
    MainWindowServices services;
    services.ticks = &ticks;
    services.clock = &clock;
    services.builder = BuildText;
    window = std::make_unique<frmMain>(state, services);
    window->show();
    // Nothing is painted until the window is exposed; a window never exposed would time no paint.
    while (!window->windowHandle() || !window->windowHandle()->isExposed()) QCoreApplication::processEvents();
    Paint();
  }

  // What the event loop does after an input: the posted work, then the repaint it asked for.
  void Paint() { QCoreApplication::sendPostedEvents(); }

  // READY and the countdown up to the tick before GO.
  void ReadyToGo() {
    window->LoadModeAndReset();
    window->Start->click();
    Paint();
    ticks.now += 50;
  }

  void Key() {
    const RunText& t = window->run().text;
    const int p = window->run().Position();
    const QChar ch = t.RunRomaji[size_t(p)] == kGapLetter ? QChar(u' ') : QChar::fromLatin1(t.RunRomaji[size_t(p)]);
    QKeyEvent press(QEvent::KeyPress, ch == u' ' ? int(Qt::Key_Space) : int(ch.toUpper().unicode()), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(window.get(), &press);
  }

  QTemporaryDir folder;
  SharedState state;
  BenchTicks ticks;
  FixedClock clock{QDateTime(QDate(2026, 12, 14), QTime(9, 30))};
  std::unique_ptr<frmMain> window;
};

double Percentile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))];
}

void BM_KeyToRepaintedDisplay(benchmark::State& state) {
  Fixture f;  // each benchmark its own window, gone before the application is
  std::vector<double> samples;
  auto startRun = [&] {
    f.ReadyToGo();
    f.window->Timer2Tick();
    f.Paint();
  };
  startRun();
  for (auto _ : state) {
    // Stop before lap 8 closes: the end of the run is not a keystroke's work.
    if (f.window->run().Position() >= 399) {
      state.PauseTiming();
      f.window->LoadModeAndReset();
      startRun();
      state.ResumeTiming();
    }
    f.ticks.now += 120;
    const auto t0 = std::chrono::steady_clock::now();
    f.Key();
    f.Paint();
    const auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  state.counters["p50_us"] = Percentile(samples, 0.50);
  state.counters["p99_us"] = Percentile(samples, 0.99);
  state.counters["max_us"] = Percentile(samples, 1.0);
}
BENCHMARK(BM_KeyToRepaintedDisplay)->Iterations(4000)->Unit(benchmark::kMicrosecond);

// One tick of the run clock through to its repaint (a function of its own, for a profiler to count
// alone: --toggle-collect='*ClockTickShown*').
[[gnu::noinline]] void ClockTickShown(Fixture& f) {
  f.window->Timer1Tick();
  f.Paint();
}

void BM_RunClockTick(benchmark::State& state) {
  Fixture f;
  f.ReadyToGo();
  f.window->Timer2Tick();
  f.Paint();
  std::vector<double> samples;
  for (auto _ : state) {
    // The elapsed time counting up; 50 s of ticks stay clear of the slow-lap stop.
    f.ticks.now += 50;
    const auto t0 = std::chrono::steady_clock::now();
    ClockTickShown(f);
    const auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  state.counters["p50_us"] = Percentile(samples, 0.50);
  state.counters["p99_us"] = Percentile(samples, 0.99);
}
BENCHMARK(BM_RunClockTick)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_GoFillsAllCells(benchmark::State& state) {
  Fixture f;
  std::vector<double> samples;
  for (auto _ : state) {
    state.PauseTiming();
    f.ReadyToGo();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    f.window->Timer2Tick();  // reaches GO: fills 400 romaji cells, 281 display cells, the panel
    f.Paint();
    const auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  state.counters["p50_ms"] = Percentile(samples, 0.50);
  state.counters["p99_ms"] = Percentile(samples, 0.99);
  state.counters["max_ms"] = Percentile(samples, 1.0);
}
BENCHMARK(BM_GoFillsAllCells)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
