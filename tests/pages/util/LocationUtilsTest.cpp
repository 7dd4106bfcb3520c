/*
 * Checks how a page reads the phone's position, refreshes it and reports it with the popup. The
 * fixture loads the location helper into a "login" page, and the tests remove the known position,
 * the fresh one or the cache in turn to reach each outcome.
 */
#include "host/services/MinorFacilities.h"
#include "pages/util/LocationUtils.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

struct Guest : GuestMode {
  bool isGuest() const override { return true; }
};

class Locating : public PageTest<> {
 protected:
  // What `refreshLocation` completed with; nothing when it did not.
  std::optional<Value> refreshed() {
    // Two layers are needed: an empty optional means the callback never ran, an absent Value
    // inside it that it ran without a position.
    std::optional<Value> result;
    location.refreshLocation([&](const Value& found) { result.emplace(found); });
    // Gives a delayed answer time to arrive while the local result it writes to still exists.
    phone.wait(1);
    return result;
  }

  PageContext& context = phone.openContext("login");
  LocationUtils& location = context.load<LocationUtils>();
};

TEST_F(Locating, GivesTheKnownPositionAsShortTexts) {
  phone.location.position = Location::Position{40, 116.4};
  EXPECT_EQ(location.getLocation(), (Position{"40", "116.4"}));
}

TEST_F(Locating, RefreshesFromTheCacheThenAfreshAndNeverForAGuest) {
  // The known position comes back as text, while the fresh one further down is a plain number.
  EXPECT_EQ(refreshed().value()["lat"], "39.9");
  phone.location.position.reset();
  EXPECT_EQ(refreshed().value()["lat"], 31.2);
  phone.location.freshPosition.reset();
  EXPECT_TRUE(refreshed().value().isAbsent());
  phone.host().facilities.offer(std::make_shared<Guest>());
  // For a guest the callback is not even called, unlike the case before, where it gets an absent
  // value.
  EXPECT_FALSE(refreshed().has_value());
}

TEST_F(Locating, ATimedRefreshAlwaysAnswers) {
  std::vector<bool> answers;
  const auto ask = [&] {
    location.refreshLocationWithTime(
        60, [&](const std::optional<Position>& position, const Value& time, bool found) {
          EXPECT_EQ(position.has_value(), found);
          EXPECT_EQ(time.isPresent(), found);
          answers.push_back(found);
        });
    phone.wait(1);
  };
  ask();
  phone.location.position.reset();
  ask();
  // Without support for timed cached positions the callback still answers, with false and neither
  // position nor time.
  phone.location.offersCachedWithin = false;
  ask();
  EXPECT_THAT(answers, ElementsAre(true, false, false));
}

TEST_F(Locating, ThePopupReportNeedsAPositionAndFailsInSilence) {
  bool answered = false;
  // Can put a fraction into the clock, which the digits-only check on locateTime would then
  // notice.
  phone.wait(0.25);
  // The helper is a temporary and gone before the answer comes, yet the callback must still run.
  LocationUploadHelper(context).requestToUpLoadLocationInfo("show", "s1", {},
                                                            [&](const Answer&) { answered = true; });
  phone.wait(1);
  const Value report = phone.api.last("https://api.test/v4/feed/nearby/popup/operate");
  EXPECT_EQ(report["lat"], "39.9");
  EXPECT_EQ(report["siteId"], "s1");
  EXPECT_THAT(report["locateTime"].text(), ::testing::MatchesRegex("[0-9]+"));
  phone.api.fail("operate", "错");
  EXPECT_TRUE(answered);
  EXPECT_THAT(phone.toasts(), IsEmpty());

  phone.location.position.reset();
  LocationUploadHelper(context).requestToUpLoadLocationInfo("show", "s1");
  phone.wait(1);
  // Still the one report from before: without a position nothing is sent.
  EXPECT_THAT(phone.api.sent(), SizeIs(1));
}

}  // namespace
}  // namespace vexa::test
