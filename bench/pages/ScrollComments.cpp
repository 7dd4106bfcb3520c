// The post detail page with its whole thread loaded. Every fifth comment has two replies.

#include <fmt/format.h>

#include "PageBench.h"

namespace vexa::bench {
namespace {

// Portraits are numbered from 1 and repeat: comment 23 gets portrait 24, and comment 24 gets
// portrait 1 again.
constexpr int kPortraits = 24;

// One to three sentences by the number, so that the rows differ in height: number 4 gives two. The
// number at the end keeps each text different, so no two comments share one laid-out text.
Map comment(const std::string& contentHost, int64_t number) {
  std::string text;
  for (int64_t count = 0; count <= number % 3; ++count) text += "今天的晚霞真好看，下次一起去拍照吧。";
  const Map user{
      {"userId", std::to_string(number)},
      {"name", fmt::format("膨友{}", number)},
      {"avatarBgUrl", fmt::format("{}/samples/portrait/{}.jpg", contentHost, number % kPortraits + 1)}};
  return {{"commentId", std::to_string(number)},
          {"content", text + std::to_string(number)},
          {"commentTimeDesc", fmt::format("{}分钟前", number % 59)},
          {"toName", "林小满"},
          {"likeCount", number % 97},
          {"user", user}};
}

Map thread(const std::string& contentHost, int64_t count) {
  Array rows;
  for (int64_t number = 0; number < count; ++number) {
    const Map row{{"parentComment", comment(contentHost, number)}};
    if (number % 5 == 4) {
      // Replies are numbered from `count` up, clear of the parents: with 100 rows, row 4 has
      // replies 104 and 105, and row 9 has 109 and 110.
      row.put("childrenComment",
              Array{comment(contentHost, count + number), comment(contentHost, count + number + 1)})
          .put("childrenCommentCount", 6);
    }
    rows.add(row);
  }
  return {{"lists", rows}, {"remain", 0}, {"total", count}};
}

void ScrollComments(benchmark::State& state) {
  PageBench bench;
  // Given before the page opens, so that its first request already finds it. The thread is built
  // anew for each request.
  bench.answer("feed/comment/list",
               [&](const Value&) { return thread(bench.phone().settings.contentHost, state.range(0)); });
  bench.open("feeddetail/FeedDetailPage.lua?postId=20199");
  bench.measureScrolling(state);
}
BENCHMARK(ScrollComments)->Apply(scrollingRuns);

}  // namespace
}  // namespace vexa::bench
