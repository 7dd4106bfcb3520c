/*
 * Checks the pure decisions of the HTTP gate as tables of input and expected result, with no
 * server or socket. They cover which bytes a Range header selects, which request heads are refused
 * as ambiguous, how long a transfer may take, and which connection gives way when there is no
 * room. Times are built from a fixed starting point, so nothing here depends on the real clock.
 */
#include <gmock/gmock.h>

#include "localapi/http/Rules.h"

namespace vexa::localapi::serving {
namespace {

TEST(GateRules, ARangeIsOneSpanOfTheWholeOrNone) {
  using Span = std::optional<std::pair<size_t, size_t>>;
  // Spans are half open, so "bytes=0-0" is {0, 1}, one byte, and "bytes=-3" of 10 is {7, 10}. An
  // empty span says that the range cannot be satisfied, while nullopt says that the header is
  // ignored and the whole is sent.
  const Span empty = std::pair<size_t, size_t>{0, 0};
  const std::tuple<std::string_view, size_t, Span> cases[] = {
      {"bytes=0-0", 10, std::pair<size_t, size_t>{0, 1}},
      {"bytes=2-", 10, std::pair<size_t, size_t>{2, 10}},
      {"bytes=2-99", 10, std::pair<size_t, size_t>{2, 10}},
      {"bytes=-3", 10, std::pair<size_t, size_t>{7, 10}},
      {"bytes=-30", 10, std::pair<size_t, size_t>{0, 10}},
      {"bytes=0-99999999999999999999999", 10, std::pair<size_t, size_t>{0, 10}},
      // Not satisfiable.
      {"bytes=10-", 10, empty},
      {"bytes=-0", 10, empty},
      {"bytes=-5", 0, empty},
      // The whole.
      {"bytes=0-1,3-4", 10, std::nullopt},
      {"bytes=5-2", 10, std::nullopt},
      {"bytes=abc", 10, std::nullopt},
      {"bytes=-", 10, std::nullopt},
      {"items=0-1", 10, std::nullopt},
  };
  for (const auto& [header, size, expected] : cases) EXPECT_EQ(rangeOf(header, size), expected) << header;
}

TEST(GateRules, AHeadIsLooseWhereTheParserLetsItPass) {
  const HeadLines plain{.text = "X: y\r\n", .lengths = 1, .hosts = 1, .length = "2", .target = "/a"};
  // The plain head comes first as a control; without it, a rule that called every head loose would
  // pass.
  EXPECT_FALSE(isLoose(plain));
  const std::pair<std::string_view, HeadLines> cases[] = {
      {"a folded line", {.text = "X: y\r\n z\r\n", .hosts = 1, .target = "/a"}},
      {"two hosts", {.hosts = 2, .target = "/a"}},
      {"two lengths", {.lengths = 2, .hosts = 1, .length = "2", .target = "/a"}},
      {"a list of lengths", {.lengths = 1, .hosts = 1, .length = "2, 2", .target = "/a"}},
      {"an asterisk", {.hosts = 1, .target = "*"}},
      {"an authority", {.hosts = 1, .target = "127.0.0.1:443"}},
      {"an absolute target", {.hosts = 1, .target = "http://127.0.0.1/a"}},
  };
  for (const auto& [what, head] : cases) EXPECT_TRUE(isLoose(head)) << what;
}

TEST(GateRules, ABodyOrAnAnswerMustKeepTheLeastRateAfterTheGrace) {
  const Clock::time_point began{};
  EXPECT_EQ(deadlineOf(began, 0), began + kGrace);
  // Each 256 units of size add a second to the grace, so 2560 add ten.
  EXPECT_EQ(deadlineOf(began, 256 * 10), began + kGrace + std::chrono::seconds(10));
  EXPECT_EQ(mostConnections(std::nullopt), kMostConnections);
  // Values outside the limits are pulled to the nearer one, and with no value given the upper
  // limit holds.
  EXPECT_EQ(mostConnections(64), kFewestConnections);
  EXPECT_EQ(mostConnections(1 << 20), kMostConnections);
}

TEST(GateRules, RoomIsMadeByTheLongestSilentWithoutTheKey) {
  const auto at = [](int seconds) { return Clock::time_point{} + std::chrono::seconds(seconds); };
  struct Case {
    std::string_view what;
    std::vector<Kept> kept;
    // The index into `kept` of the connection to close, or nullopt when none may be closed and the
    // newcomer finds no room.
    std::optional<size_t> goes;
  };
  const Case cases[] = {
      {"the longest silent without the key",
       {{.keyed = false, .silentSince = at(3)},
        {.keyed = false, .silentSince = at(1)},
        {.keyed = true, .silentSince = at(0)}},
       1},
      {"never one in hand",
       {{.keyed = false, .inHand = true, .silentSince = at(0)}, {.keyed = false, .silentSince = at(5)}},
       1},
      // A connection whose request the server has not read yet has spoken, whatever it said.
      {"never one unheard",
       {{.keyed = false, .unheard = true, .silentSince = at(0)}, {.keyed = false, .silentSince = at(5)}},
       1},
      {"one with the key only when none without it is left",
       {{.keyed = true, .silentSince = at(2)}, {.keyed = true, .silentSince = at(1)}},
       1},
      {"none with the key while one without it is in hand",
       {{.keyed = true, .silentSince = at(0)}, {.keyed = false, .inHand = true, .silentSince = at(1)}},
       std::nullopt},
      {"none when all are in hand",
       {{.keyed = true, .inHand = true}, {.keyed = false, .inHand = true}},
       std::nullopt},
      {"none of none", {}, std::nullopt},
  };
  // In the first case the keyed connection has been silent longest, since 0, yet index 1 goes: the
  // key outweighs the silence. Silence only decides among connections that are equal in this.
  for (const auto& [what, kept, goes] : cases) EXPECT_EQ(whichGoes(kept), goes) << what;
  // Connections without the key may take up half of the places: 8 of 16 are within the share, 9
  // are not.
  EXPECT_TRUE(keylessWithinShare(8, 16));
  EXPECT_FALSE(keylessWithinShare(9, 16));
}

}  // namespace
}  // namespace vexa::localapi::serving
