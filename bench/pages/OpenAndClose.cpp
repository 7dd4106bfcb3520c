/*
 * Opens, paints and closes the profile page over and over, and reports the resident memory of the
 * process around the counted visits, so that memory which visits leave behind shows as the
 * difference of two counters.
 */
#include <fstream>

#include <unistd.h>

#include "PageBench.h"

namespace vexa::bench {
namespace {

// Visits made before the first reading, so that what is loaded once and then kept does not count
// as growth.
constexpr int kWarmUps = 20;

double residentMegabytes() {
  double pages = 0;
  double resident = 0;
  // The second field is the resident size in pages: 25,600 pages of 4096 bytes make 100 MB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// The memory in use before and after a thousand visits to the heaviest page.
void OpenAndCloseProfile(benchmark::State& state) {
  PageBench bench;
  const auto visit = [&] {
    bench.open("Profile/index.lua");
    bench.app().paint();
    bench.phone().navigator.closeAll();
    bench.app().finishWork();
  };
  for (int count = 0; count < kWarmUps; ++count) visit();
  state.counters["before_mb"] = residentMegabytes();
  for ([[maybe_unused]] auto iteration : state) visit();
  state.counters["after_mb"] = residentMegabytes();
}
BENCHMARK(OpenAndCloseProfile)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexa::bench
