// The weak-word drill offscreen: one typed key judged and shown, and one tick of its clock moving
// the word box, each through to the repaint it asks for.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/shared_state.h"
#include "history/ui/frm_nigate.h"
#include "platform/file_store.h"
#include "records/record_files.h"
#include "records/time_log.h"
#include "records/word_stats.h"

namespace {

using namespace kt;

// しわ (shiwa) weak against a best run of 60 s: 49 positions, each drill 9 s long.
struct Fixture {
  Fixture() {
    state.ProgramFolder = folder.path();
    state.DisplaySize() = 4;
    state.SoundOff = true;
    state.WeakThreshold = 0.05f;
    state.KanaFont() = QStringLiteral("ＭＳ Ｐゴシック");
    state.RomajiFont() = QStringLiteral("ＭＳ ゴシック");
    TimeLog time;
    time[0].Time = 60;
    WordStatsLog words;
    for (int k = 0; k < 4; ++k) words.Records[377].push(0.5f, 0.05f);
    ReplaceFileContents(TimeLogPath(folder.path(), 0), time.toBytes());
    ReplaceFileContents(WordStatsLogPath(folder.path(), 0), words.toBytes());
    FrmNigateHooks hooks;
    hooks.now = [this] { return now; };
    window = LoadFrmNigate(nullptr, state, hooks);
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed()) QCoreApplication::processEvents();
    Paint();
  }

  void Paint() { QCoreApplication::sendPostedEvents(); }

  void Start() {
    window->List2->clearSelection();
    window->FormKeyDown(Qt::Key_F1);
    window->StartDrill();
    Paint();
  }

  // The key the drill expects next, as the window receives it.
  void Key() {
    const char c = window->drill().Letter(window->drill().Position());
    const QChar ch = c == '_' ? QChar(u' ') : QChar::fromLatin1(c);
    QKeyEvent press(QEvent::KeyPress, ch == u' ' ? int(Qt::Key_Space) : int(ch.toUpper().unicode()), Qt::NoModifier,
                    QString(ch));
    QApplication::sendEvent(window->Command2, &press);
  }

  QTemporaryDir folder;
  SharedState state;
  int64_t now = 1000;
  std::unique_ptr<frmNigate> window;
};

double Percentile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))];
}

void BM_DrillKeyJudgedAndShown(benchmark::State& state) {
  Fixture f;
  f.Start();
  std::vector<double> samples;
  for (auto _ : state) {
    // The final Space overcomes the word and rewrites the statistics file: not a keystroke's work.
    if (f.window->drill().Position() >= f.window->drill().Total()) {
      state.PauseTiming();
      f.window->FormKeyDown(Qt::Key_Escape);
      f.window->StartDrill();
      f.Paint();
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    f.Key();
    f.Paint();
    const auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  state.counters["p50_us"] = Percentile(samples, 0.50);
  state.counters["p99_us"] = Percentile(samples, 0.99);
}
BENCHMARK(BM_DrillKeyJudgedAndShown)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_DrillClockTick(benchmark::State& state) {
  Fixture f;
  f.Start();
  std::vector<double> samples;
  for (auto _ : state) {
    // 9 s of ticks: a new drill before the time runs out.
    if (!f.window->ClockRunning() || f.now > 8000) {
      state.PauseTiming();
      f.now = 1000;
      f.window->FormKeyDown(Qt::Key_Escape);
      f.window->StartDrill();
      f.Paint();
      state.ResumeTiming();
    }
    f.now += 50;
    const auto t0 = std::chrono::steady_clock::now();
    f.window->DrillClockTick();
    f.Paint();
    const auto t1 = std::chrono::steady_clock::now();
    samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  state.counters["p50_us"] = Percentile(samples, 0.50);
  state.counters["p99_us"] = Percentile(samples, 0.99);
}
BENCHMARK(BM_DrillClockTick)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
