// Start-up inside one process, offscreen: the whole start-up sequence (lock, folders, settings,
// the main window built, placed, shown and painted) in a program folder holding a year of history.
// The process's own start (loading the Qt libraries, creating the application) comes before this
// and is measured from outside.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

#include "core/shared_state.h"
#include "run/target_indicator.h"
#include "run/ui/program_session.h"

namespace {

// 365 days of history files of 20 lines each and a year of start logs.
void FillAYearOfHistory(const QString& folder) {
  QDir(folder).mkpath(QStringLiteral("QZ全履歴"));
  QDir(folder).mkpath(QStringLiteral("QZ起動ログ"));
  const QByteArray line(122, 'x');
  for (int d = 0; d < 365; ++d) {
    const QDate day = QDate(2025, 1, 1).addDays(d);
    QFile f(folder + QStringLiteral("/QZ全履歴/") + day.toString(QStringLiteral("yyMMdd")) + QStringLiteral("t.txt"));
    if (!f.open(QIODevice::WriteOnly)) return;
    for (int i = 0; i < 20; ++i) f.write(line + "\r\n");
  }
  for (int m = 1; m <= 12; ++m) {
    QFile f(folder + QStringLiteral("/QZ起動ログ/25%1Boot.txt").arg(m, 2, 10, QLatin1Char('0')));
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(76 * 40, 'x'));
  }
}

void BM_StartUpToShownMainWindow(benchmark::State& bench) {
  QTemporaryDir dir;
  FillAYearOfHistory(dir.path());
  for (auto _ : bench) {
    kt::SharedState state;
    kt::ProgramSession::Options options;
    options.programFolder = dir.path();
    auto session = std::make_unique<kt::ProgramSession>(state, std::move(options));
    session->Start();
    kt::frmMain* window = session->window();
    while (!window->windowHandle() || !window->windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    bench.PauseTiming();
    window->AfterShutDownSave = nullptr;
    session.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bench.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToShownMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_IndicatorTick(benchmark::State& bench) {
  kt::TargetIndicator indicator;
  indicator.Go(7.0f);
  float elapsed = 0;
  for (auto _ : bench) {
    elapsed += 0.055f;
    if (elapsed > 30) elapsed = 0;
    benchmark::DoNotOptimize(indicator.Tick(100, elapsed, 0.5f, 1.0f));
  }
}
BENCHMARK(BM_IndicatorTick);

}  // namespace
