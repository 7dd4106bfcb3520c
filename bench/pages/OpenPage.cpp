#include "OpenPage.h"

#include "PageBench.h"
#include "host/navigation/Window.h"
#include "pages/catalog/Pages.h"

namespace vexa::bench {
namespace {

// What a page needs in its address to have something to show.
std::string queryFor(std::string_view page) {
  if (page.starts_with("feeddetail/")) return "?postId=20199";
  if (page.ends_with("RelationListPage.lua")) return "?type=fans";
  return "";
}

void openPage(benchmark::State& state, const std::string& page) {
  PageBench bench;
  auto& navigator = bench.phone().navigator;
  const auto gotoString = navigator.gotoPage(page + queryFor(page));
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
    if (!navigator.top()) return state.SkipWithError("the page did not open");
    bench.app().wait(0.5);
  }
  state.counters["open_ms"] = percentile(openings, 0.5);
}

}  // namespace

void registerOpenPage() {
  Registry registry;
  registerPages(registry);
  for (const auto& [folder, package] : registry.packages) {
    for (const auto& [file, entry] : package.files) {
      const auto page = PageName{folder, file}.toString();
      benchmark::RegisterBenchmark(("OpenPage/" + page).c_str(), openPage, page)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace vexa::bench
