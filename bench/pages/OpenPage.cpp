/*
 * Registers one benchmark for each page file and times how long the page takes to open, settle and
 * paint. Each round first closes what the last one opened and lets its work finish, outside the
 * timing, so that every opening starts from an empty, painted screen. The median of the openings
 * is reported.
 */
#include "OpenPage.h"

#include "PageBench.h"
#include "host/navigation/Window.h"
#include "support/drive/Openings.h"

namespace vexa::bench {
namespace {

void openPage(benchmark::State& state, const std::string& page) {
  PageBench bench;
  auto& navigator = bench.phone().navigator;
  const auto opening = test::openingOf(page, bench.app());
  const auto gotoString = navigator.gotoPage(opening.page, opening.parameters);
  std::vector<double> openings;
  for ([[maybe_unused]] auto iteration : state) {
    navigator.closeAll();
    bench.app().finishWork();
    bench.app().paint();

    openings.push_back(millisecondsOf([&] {
      navigator.open(gotoString, Transition::None);
      bench.phone().settle();
      bench.app().paint();
    }));
    // Without this check, a page that fails to open would pass for a very fast one.
    if (!navigator.top()) return state.SkipWithError("the page did not open");
    bench.app().wait(0.5);
  }
  state.counters["open_ms"] = percentile(openings, 0.5);
}

}  // namespace

void registerOpenPage() {
  for (const auto& page : test::allPageFiles()) {
    // The page is handed to `openPage` as its second argument on each run.
    benchmark::RegisterBenchmark(("OpenPage/" + page).c_str(), openPage, page)->Unit(benchmark::kMillisecond);
  }
}

}  // namespace vexa::bench
