#pragma once

#include <benchmark/benchmark.h>

#include "support/drive/HeadlessApp.h"

namespace vexa::bench {

// The real app and painter at 375 x 812 and 2x, signed in as the local API's known user. The local API
// serves the pictures, and answers the requests that have no canned answer.
//
//   void ScrollComments(benchmark::State& state) {
//     PageBench bench;
//     bench.answer("feed/comment/list", [&](const Value& parameters) { return comments(state.range(0)); });
//     bench.open("feeddetail/FeedDetailPage.lua?postId=20199");
//     bench.measureScrolling(state);
//   }
//   BENCHMARK(ScrollComments)->Apply(scrollingRuns);
class PageBench : private Http {
 public:
  // Gives the "data" of a successful answer.
  using Answer = std::function<Value(const Value& parameters)>;

  PageBench();

  Phone& phone() { return app_.phone(); }
  test::HeadlessApp& app() { return app_; }

  // For the requests whose address ends with `path`.
  void answer(std::string path, Answer data) { canned_[std::move(path)] = std::move(data); }
  // Opens "PACKAGE/FILE[?QUERY]" and lets it come to rest.
  void open(std::string_view page, const Map& parameters = {});
  // Scrolls what lies in the middle of the screen 400 frames of 20 points, and reports `frame_p50_ms`,
  // `frame_p99_ms` and `live_views`. A frame is input, layout and paint; pictures arrive between frames.
  void measureScrolling(benchmark::State& state);

 private:
  void post(const std::string& url, const Value& parameters, HttpCompletion done) override;
  void upload(const std::string& url, const Map& fields, const std::vector<UploadFile>& files,
              HttpCompletion done) override;
  void download(const std::string& url, const std::string& path, std::function<void(bool)> done) override;

  std::map<std::string, Answer> canned_;
  test::HeadlessApp app_;
};

// With 100 and with 10,000 rows.
void scrollingRuns(benchmark::internal::Benchmark* benchmark);

double millisecondsOf(const Action& work);
// `share` is 0.5 for the median.
double percentile(std::vector<double> values, double share);

}  // namespace vexa::bench
