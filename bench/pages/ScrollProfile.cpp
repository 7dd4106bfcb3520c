// The own profile's two columns of posts, with their pictures.

#include <fmt/format.h>

#include "PageBench.h"

namespace vexa::bench {
namespace {

// Square, portrait and landscape covers in turn, each with a picture of its own.
Map posts(int64_t count, const std::string& contentHost) {
  constexpr double kRatios[] = {1, 0.75, 1.33, 0.75, 1};
  Array list;
  for (int64_t i = 0; i < count; ++i) {
    const Map content{{"cover", fmt::format("{}/pictures/photo-{}_S.jpg", contentHost, i % 100 + 1)}};
    list.add(Map{{"theme", 1}, {"source", Map{{"ratio", kRatios[i % 5]}, {"contentData", content}}}});
  }
  return {{"lists", list}, {"remain", 0}, {"next", count}};
}

void ScrollProfile(benchmark::State& state) {
  PageBench bench;
  bench.answer("/vexa/feed/myLists",
               [&](const Value&) { return posts(state.range(0), bench.phone().settings.contentHost); });
  bench.open("Profile/index.lua", {{"source", "main"}});
  bench.measureScrolling(state);
}
BENCHMARK(ScrollProfile)->Apply(scrollingRuns);

}  // namespace
}  // namespace vexa::bench
