// main() for benchmarks that need a Qt application: offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Application().Terminate();
  return 0;
}
