/*
 * Runs the benchmarks that the command line selects inside a Qt application without a display, and
 * ends with 1 on an unknown argument.
 */
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "pages/OpenPage.h"
#include "support/drive/HeadlessApp.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The platform has to be chosen before the application object is made, which loads it.
  vexa::test::useOffscreenPlatform();
  const QGuiApplication application(argc, argv);
  // The pages are registered at run time, so this must come before the run.
  vexa::bench::registerOpenPage();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
