/*
 * Tests the page on which a place near the phone is picked for a post. The page asks for places as
 * it opens; tests answer with generated rows, then scroll, search or tap and check the next
 * request or the event posted. Paging follows the index the server names, and a new keyword
 * replaces the rows.
 */
#include "pages/publish/PublishPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr auto kPage = "publish/LocationSelectPage.lua";
constexpr auto kNearby = "/vexa/user/location/nearbySite";

// Without a next index the list is at its end, and scrolling to its last row asks for nothing
// more.
Map places(const std::string& name, int count, Value nextPageIndex = {}) {
  Array list;
  for (int n = 1; n <= count; ++n) list.add(Map{{"name", name + std::to_string(n) + "号"}});
  return {{"list", list}, {"nextPageIndex", nextPageIndex}};
}

class PlacePicker : public PageTest<registerPublishPages> {
 protected:
  PlacePicker() { phone.open(kPage); }

  // Erases the old keyword before typing, so an empty text submits an empty search.
  void search(std::string_view text) {
    phone.tap("180,98");
    phone.erase();
    phone.type(text);
    phone.enter();
  }
  Value asked() const { return Array{phone.api.last(kNearby)["keyword"], phone.api.last(kNearby)["index"]}; }
};

TEST_F(PlacePicker, ReportsTheChosenPlaceAtThePhonesPosition) {
  EXPECT_TRUE(phone.isLoading());
  EXPECT_EQ(phone.api.last(kNearby)["lat"], "39.9");
  EXPECT_EQ(phone.api.last(kNearby)["count"], 20);
  // The 7 is not a place and must be skipped without losing the row after it.
  phone.api.succeed(kNearby,
                    json(R"({"list": [7, {"id": "s1", "name": "书店", "address": "东街", "typecode": "06",
                                                   "distance": 85, "lat": "1"}]})"));
  phone.tap("东街");
  // The event carries the phone's position, 39.9 and 116.4, in place of the latitude 1 sent with
  // the row.
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("EVENT_PUBLISH_LOCATION_SELECTED", json(R"({"id": "s1",
      "name": "书店", "address": "东街", "typecode": "06", "distance": 85, "lat": "39.9", "lng": "116.4"})"))));
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST_F(PlacePicker, PagesByTheServersIndexAndAsksAgainAfterAFailure) {
  phone.api.succeed(kNearby, places("甲", 20, 7));
  phone.scrollTo("甲20号");
  // The index is the 7 from the answer, not the 20 rows loaded so far.
  EXPECT_EQ(asked(), (Array{"", 7}));
  phone.api.fail(kNearby, "稍后再试");
  EXPECT_THAT(phone.toasts(), ElementsAre("稍后再试"));

  // The list already rests at its end after the failure, so it is pulled back a little and then
  // dragged up to reach the end anew.
  phone.drag({180, 400}, {180, 440});
  phone.drag({180, 600}, {180, 300});
  EXPECT_EQ(asked(), (Array{"", 7}));
  phone.api.succeed(kNearby, places("乙", 5));
  phone.scrollTo("乙5号");
  EXPECT_TRUE(phone.sees("甲20号"));
  EXPECT_EQ(phone.api.waiting(), 0);
}

TEST_F(PlacePicker, SearchesOnlyForANewKeywordAndReplacesTheRows) {
  phone.api.succeed(kNearby, places("甲", 20, 20));
  search("");
  EXPECT_EQ(phone.api.waiting(), 0);

  search("咖啡");
  EXPECT_EQ(asked(), (Array{"咖啡", 0}));
  phone.scrollTo("甲20号");
  // The old rows remain while the search waits, but reaching their end must not load a further
  // page of the old keyword.
  EXPECT_EQ(phone.api.waiting(), 1);
  phone.api.succeed(kNearby, places("乙", 0));
  EXPECT_FALSE(phone.sees("甲"));
  EXPECT_TRUE(phone.sees("没有找到相关地点"));

  search("");
  EXPECT_EQ(asked(), (Array{"", 0}));
  phone.api.succeed(kNearby, places("甲", 20, 20));
  EXPECT_TRUE(phone.sees("甲1号"));
  EXPECT_FALSE(phone.sees("没有找到相关地点"));
}

TEST_F(PlacePicker, DropsTheAnswerToAnEarlierKeyword) {
  phone.api.disconnect(kNearby);
  EXPECT_FALSE(phone.isLoading());
  search("书");
  search("茶");
  // Answers the newer search for 茶 first; the answer for 书 then arrives late and must not replace
  // its rows.
  phone.api.succeed(kNearby, places("茶馆", 1), 1);
  phone.api.succeed(kNearby, places("书店", 1));
  EXPECT_TRUE(phone.sees("茶馆1号"));
  EXPECT_FALSE(phone.sees("书店1号"));
}

TEST_F(PlacePicker, ClosesWhenItsListIsPulledDown) {
  phone.api.succeed(kNearby, places("甲", 20));
  phone.drag({180, 200}, {180, 700});
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST(PlacePickerOnAndroid, WarnsOfAMissingPositionWhileLocationIsSwitchedOn) {
  for (const bool switchedOn : {true, false}) {
    PagePhone phone(registerPublishPages, Device::android());
    phone.location.position.reset();
    phone.location.switchedOn = switchedOn;
    phone.open(kPage);
    EXPECT_EQ(phone.sees("定位异常，请检查是否开启定位权限"), switchedOn);
    // With location on but no position, the page warns and sends nothing; with location off, it
    // asks without a warning.
    EXPECT_EQ(phone.api.sent().empty(), switchedOn);
  }
}

}  // namespace
}  // namespace vexa::test
