/*
 * Runs whole sessions against the app through text commands. One suite lets a monkey act at random
 * from a seed; the other replays the recorded journeys while a share of the answers is spoilt.
 * Both derive their random choices from fixed seeds, and both switch the device by whether the
 * seed is odd.
 */
#include <fstream>
#include <random>

#include "../desktop/support/DesktopTest.h"
#include "Tampering.h"
#include "support/drive/Driver.h"

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

// 40 seeds of 500 actions: both devices, signed out and signed in.
class Monkeys : public desktop::DesktopTest, public testing::WithParamInterface<int> {};

TEST_P(Monkeys, FindNoCrashLeakOrException) {
  const int seed = GetParam();
  Driver driver({.device = seed % 2 ? Device::ios() : Device::android()});
  driver.app().phone().console.onLine = nullptr;
  // Of eight seeds in a row the first two stay signed out, one per device: 10 of the 40 in all.
  // Signing in has to come before the start.
  if (seed % 8 >= 2) driver.perform("signin 10001 local");
  driver.perform("start");
  const auto answer = driver.perform(fmt::format("monkey {} 500", seed));
  EXPECT_TRUE(answer->get("ok").flag()) << answer->get("error");
}

INSTANTIATE_TEST_SUITE_P(Robustness, Monkeys, testing::Range(0, 40));

// The journeys reach the requests that lie several steps into a page. Here a share of their answers is
// spoilt, and the steps that then find nothing to tap are passed over.
class SpoiltJourney : public desktop::DesktopTest, public testing::WithParamInterface<std::string> {};

const fs::path kJourneys = fs::path(VEXA_SOURCE_DIR) / "tests/journeys";

HttpOutcome spoilt(HttpOutcome outcome, std::mt19937_64& random) {
  // Of 16 rolls, one is a refusal, one a lost connection and eight leave the answer alone. The
  // other six, 2 to 7, go on to the fields.
  const auto roll = random() % 16;
  if (roll == 0) return refusal();
  if (roll == 1) return HttpOutcome::noConnection();
  if (roll >= 8) return outcome;
  outcome.answer = changed(outcome.answer, [&](const std::string&, const Value& value) -> Value {
    // Of 24 fields, about one is emptied and two get a wrong kind, for which way - 1 gives the
    // index 0 or 1. The rest stay.
    const auto way = random() % 24;
    return way == 0 ? Value() : way < 3 ? wrongKindsFor(value)[way - 1] : value;
  });
  return outcome;
}

TEST_P(SpoiltJourney, RaisesNoException) {
  for (const int seed : {1, 2}) {
    // Declared before the api and the driver, because the relay draws from it by reference. A
    // fixed seed repeats the choices as long as the requests come in the same order.
    std::mt19937_64 random(seed);
    TamperedApi api;
    api.relay = [&](auto outcome, auto done) { done(spoilt(outcome, random)); };
    Driver driver({.device = seed % 2 ? Device::ios() : Device::android()}, &api);
    api.connect(driver.app().app());
    // Replaces the console's settings as a whole: failures are reported, and no handler is set for
    // lines.
    driver.app().phone().console = {.onFailure = [](std::string_view what) { ADD_FAILURE() << what; }};

    std::ifstream journey(kJourneys / (GetParam() + ".journey"));
    for (std::string line; std::getline(journey, line);) {
      SCOPED_TRACE(line);
      // The result is not looked at, which is what lets a step without a target pass. Lines
      // starting with "shot " are not performed.
      if (!line.starts_with("shot ")) driver.perform(line);
    }
  }
}

std::vector<std::string> journeys() {
  // A directory is listed in no particular order; the set sorts the names and keeps the tests in a
  // stable one.
  std::set<std::string> names;
  for (const auto& file : fs::directory_iterator(kJourneys)) {
    if (file.path().extension() == ".journey") names.insert(file.path().stem());
  }
  return {names.begin(), names.end()};
}

std::string testName(const testing::TestParamInfo<std::string>& journey) {
  auto name = journey.param;
  // GoogleTest does not take a dash in a test name.
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Robustness, SpoiltJourney, testing::ValuesIn(journeys()), testName);

}  // namespace
}  // namespace vexa::test
