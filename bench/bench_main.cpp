#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/fonts.h"

// Every benchmark program runs with a QApplication on the offscreen platform, as the tests do, so
// window benchmarks build real widgets.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kt::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
