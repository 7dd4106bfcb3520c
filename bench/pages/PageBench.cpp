/*
 * Drives the app for the page benchmarks and stands between it and its HTTP. A request goes
 * through `post`, which answers from the canned answers or passes it on to the app's own web
 * client; uploads and downloads are always passed on. A benchmark gives its answers first, then
 * opens a page, then measures, since a page may ask as soon as it opens. The timing helpers at the
 * end serve the other page benchmarks too.
 */
#include "PageBench.h"

#include <chrono>

#include "localapi/LocalApi.h"
#include "support/inspect/Inspector.h"

namespace vexa::bench {
namespace {

constexpr auto kKnownUser = "10001";
constexpr int kFrames = 400;
constexpr double kPointsAFrame = 20;
constexpr double kFrameTime = 1.0 / 60;

}  // namespace

// The app gets this object as its HTTP while it is being built. `canned_` is declared before
// `app_`, so it exists by then and outlives the app.
PageBench::PageBench() : app_({}, this) {
  phone().services.session.signIn({kKnownUser, app_.app().localApi()->openSession(kKnownUser)});
  phone().console.onLine = nullptr;
}

void PageBench::open(std::string_view page, const Map& parameters) {
  phone().navigator.open(phone().navigator.gotoPage(page, parameters), Transition::None);
  app_.wait(1);
}

void PageBench::measureScrolling(benchmark::State& state) {
  const Point middle{phone().device.screenWidth / 2, phone().device.screenHeight / 2};
  std::vector<double> frames;
  size_t liveViews = 0;
  size_t stillFrames = 0;
  const auto frame = [&] {
    phone().touch.wheel(middle, {0, kPointsAFrame});
    phone().clock.advance(kFrameTime);
    phone().settle();
    // Read after settling and before painting: a frame that has nothing to paint by then did not
    // move the page.
    stillFrames += !phone().screen.needsPaint();
    app_.paint();
  };

  for ([[maybe_unused]] auto iteration : state) {
    app_.paint();
    for (int count = 0; count < kFrames; ++count) {
      frames.push_back(millisecondsOf(frame));
      // Finished between the timed frames, so that this work is not charged to the next one.
      app_.finishWork();
      liveViews = std::max(liveViews, test::countViews(phone().screen.root()));
    }
    // Scrolls back the 400 x 20 = 8000 points in one step, so that the next iteration covers the
    // same rows.
    phone().touch.wheel(middle, {0, -kPointsAFrame * kFrames});
    app_.wait(1);
  }

  // After one iteration of 400 frames, more than 40 still ones mean that the page did not move or
  // ended too soon, and the times would flatter it.
  if (stillFrames > frames.size() / 10) return state.SkipWithError("the page did not scroll");
  state.counters["frame_p50_ms"] = percentile(frames, 0.5);
  state.counters["frame_p99_ms"] = percentile(frames, 0.99);
  state.counters["live_views"] = static_cast<double>(liveViews);
}

void PageBench::post(const std::string& url, const Value& parameters, HttpCompletion done) {
  // The first match in the order of the keys wins: with both "comment/list" and
  // "feed/comment/list" given, the shorter one answers.
  const auto found =
      std::ranges::find_if(canned_, [&](const auto& entry) { return url.ends_with(entry.first); });
  if (found == canned_.end()) return app_.app().web().post(url, parameters, std::move(done));
  const HttpOutcome outcome{true, Map{{"ec", 0}, {"data", found->second(parameters)}}};
  // The answer is computed at once, but `done` goes through the app's background work instead of
  // being called from within `post`. The lambda holds copies, as it may run after this call has
  // returned.
  app_.app().background().post([done, outcome] { done(outcome); });
}

void PageBench::upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
                       HttpCompletion done) {
  app_.app().web().upload(url, fields, files, std::move(done));
}

void PageBench::download(const std::string& url, const std::string& path, std::function<void(bool)> done) {
  app_.app().web().download(url, path, std::move(done));
}

void scrollingRuns(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
}

double millisecondsOf(const Action& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // Rounds the index down and does not interpolate: of 400 values, 0.99 takes index 395 and 0.5
  // index 199. Needs at least one value.
  return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace vexa::bench
