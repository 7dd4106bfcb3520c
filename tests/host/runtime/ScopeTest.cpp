/*
 * Runs timers, animations and guarded callbacks of a Scope against a Clock that the tests move by
 * hand, so no real time passes. Callbacks and reported failures write to the same list, which
 * makes their order comparable.
 */
#include <gmock/gmock.h>

#include "host/runtime/Scope.h"

namespace vexa {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

struct PageScope : testing::Test {
  Clock clock{0};
  std::vector<std::string> heard;
  Console console{.onFailure = [this](std::string_view what) { heard.emplace_back(what); }};
  Ref<Scope> scope = std::make_shared<Scope>(clock, console);

  Action say(std::string words) {
    return [this, words] { heard.push_back(words); };
  }
};

TEST_F(PageScope, RunsTimersInTheOrderOfTheirTimesThenOfTheirStarts) {
  scope->delay(2, say("late"));
  // Due at 0.75 and 1.5, the second time with last set, so both come before "late" at 2 although
  // that was started earlier.
  scope->repeat(0.75, 2, [&](bool last) { heard.push_back(last ? "last" : "tick"); });
  scope->delay(0, say("first"));
  scope->delay(0, say("second"));
  scope->delay(1, say("cancelled")).cancel();
  clock.advance(300);
  EXPECT_THAT(heard, ElementsAre("first", "second", "tick", "last", "late"));
  EXPECT_EQ(clock.untilNextTick(), std::nullopt);
}

TEST_F(PageScope, RunsNothingOnceItHasEndedEvenFromInsideACallback) {
  const auto answer = scope->guard(say("answer"));
  // Due at the same moment as the first tick but started earlier, so the scope ends before the
  // tick can run.
  scope->delay(1, [&] { scope->end(); });
  scope->repeat(1, Clock::kForever, [&](bool) { heard.push_back("tick"); });
  scope->animate(
      {.duration = 5}, [](double) {}, say("done"));
  clock.advance(10);
  answer();
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_FALSE(clock.wantsFrames());
}

TEST_F(PageScope, ReportsAnExceptionAndGoesOn) {
  scope->delay(1, [] { throw std::runtime_error("wrong call"); });
  scope->delay(2, say("after"));
  clock.advance(2);
  EXPECT_THAT(heard, ElementsAre("wrong call", "after"));
}

TEST_F(PageScope, AnimatesThereAndBackAfterItsDelay) {
  std::vector<double> frames;
  const Timing timing{.duration = 1, .easing = Easing::Linear, .delay = 0.5, .count = 2, .reverses = true};
  scope->animate(
      timing, [&](double progress) { frames.push_back(progress); }, say("done"));
  // The clock reaches 0.25, 0.75, 1.75 and 6.75. The first lies within the delay and gives no
  // frame; the second is 0.25 into the run; the third is 0.25 into the way back, hence 0.75; the
  // last is past the end, hence 0.
  for (const double step : {0.25, 0.5, 1.0, 5.0}) clock.advance(step);
  EXPECT_THAT(frames, ElementsAre(DoubleNear(0.25, 1e-9), DoubleNear(0.75, 1e-9), 0));
  EXPECT_THAT(heard, ElementsAre("done"));
}

}  // namespace
}  // namespace vexa
