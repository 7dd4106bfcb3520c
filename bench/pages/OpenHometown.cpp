#include <filesystem>
#include <fstream>

#include "PageBench.h"
#include "host/value/Json.h"
#include "support/inspect/Inspector.h"

namespace vexa::bench {
namespace {

// `count` areas inside the one with the id `parent`, named after their own ids.
template <typename Fill>
Array areasIn(int parent, int count, Fill fill) {
  Array areas;
  for (int id = parent * 100 + 11; std::ssize(areas) < count; ++id)
    areas.add(fill(Map{{"id", id}, {"name", "区" + std::to_string(id)}}, id));
  return areas;
}

// 30 provinces of 10 cities of 10 counties.
std::string areaFile() {
  const auto county = [](const Map& area, int) { return area; };
  const auto city = [&](const Map& area, int id) { return area.put("county", areasIn(id, 10, county)); };
  const auto province = [&](const Map& area, int id) { return area.put("citys", areasIn(id, 10, city)); };
  return toJson(Map{{"provinces", areasIn(0, 30, province)}});
}

// From the goto string to the first frame with filled wheels, with 3,000 counties in the cached area file.
void OpenHometown(benchmark::State& state) {
  PageBench bench;
  const auto folder = std::filesystem::path(bench.phone().services.files.rootPath()) / "Documents";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "largeAppArea.txt") << areaFile();
  bench.answer("profile/allHomeTown", [](const Value&) { return Map{{"version", "large"}}; });

  auto& navigator = bench.phone().navigator;
  const auto sheet = navigator.gotoPage("login/HomeTownChoosePage.lua?homeTownId=402020");
  std::vector<double> openings;
  for ([[maybe_unused]] auto iteration : state) {
    navigator.closeAll();
    bench.app().finishWork();
    openings.push_back(millisecondsOf([&] {
      navigator.open(sheet, Transition::None);
      bench.app().finishWork();
      bench.app().paint();
    }));
    if (!test::sees(bench.phone(), "区402020")) return state.SkipWithError("the wheels stayed empty");
  }
  state.counters["open_ms"] = percentile(openings, 0.5);
}
BENCHMARK(OpenHometown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa::bench
