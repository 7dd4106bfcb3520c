/*
 * Drives the birthday and hometown sheets of the login pages on a simulated phone, and checks
 * which sign a date falls under. A sheet test opens its page with a saved value, turns wheels by
 * their place on the page, and compares the rows shown, the request sent on 确认 or the event posted
 * after a successful save. The hometown tests also set which area file is at hand, because that
 * decides whether the page has to fetch one.
 */
#include "host/ui/Wheel.h"
#include "pages/login/LoginPages.h"
#include "pages/login/biz/birthday/Constellation.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr auto kEdit = "/vexa/user/profile/edit";

class WheelSheetTest : public PageTest<registerLoginPages> {
 protected:
  // Turns the wheel at this place, from the left, to a text.
  void turn(size_t place, std::string_view text) {
    Wheel& wheel = *wheels().at(place);
    // The text must be among the wheel's items: find otherwise yields the end, and select would
    // get a row one past the last.
    wheel.select(std::ranges::find(wheel.items(), text) - wheel.items().begin());
    phone.settle();
  }
  std::string selection() {
    std::string texts;
    for (const auto* wheel : wheels()) {
      // An empty wheel has no row to read, so it adds nothing: a city without counties gives two
      // names instead of three.
      if (!wheel->items().empty()) texts += (texts.empty() ? "" : " ") + wheel->items()[wheel->selectedRow()];
    }
    return texts;
  }
  std::vector<Wheel*> wheels() {
    std::vector<Wheel*> found;
    collect(*phone.host().navigator.top()->view(), found);
    return found;
  }

 private:
  // Walks depth first in child order; the places that turn and wheels()[2] use rest on this order.
  static void collect(View& view, std::vector<Wheel*>& found) {
    if (auto* wheel = dynamic_cast<Wheel*>(&view)) found.push_back(wheel);
    for (const auto& child : view.children()) collect(*child.view, found);
  }
};

class BirthdaySheet : public WheelSheetTest {
 protected:
  void open(const std::string& query) { phone.open("login/BirthdayEditPage.lua?" + query); }
};

TEST_F(BirthdaySheet, KeepsTheDateRealAndSavesItUnpadded) {
  open("year=2000&month=1&day=31&scene=vexa_update_avatar");
  turn(1, "2");
  EXPECT_EQ(selection(), "2000 2 29");
  turn(0, "2001");
  EXPECT_EQ(selection(), "2001 2 28");
  EXPECT_TRUE(phone.sees("23岁") && phone.sees("双鱼座"));

  phone.tap("确认");
  EXPECT_EQ(phone.api.last(kEdit)["birthday"], "2001-2-28");
  EXPECT_THAT(phone.events(), IsEmpty());
  // The wheel moves on while the save is still waiting, yet the event must carry the date that was
  // sent, not 1990.
  turn(0, "1990");
  phone.api.succeed(kEdit);
  EXPECT_THAT(phone.events(),
              ElementsAre(IsEvent("BrithdayMainView_save", Map{{"year", 2001}, {"month", 2}, {"day", 28}})));
}

TEST_F(BirthdaySheet, RefusesAMinorAndTurnsBackToTheEighteenthBirthday) {
  open("year=2006&month=12&day=1");
  phone.touch("确认");
  EXPECT_THAT(phone.toasts(), ElementsAre("满18岁才能使用"));
  phone.wait(0.5);
  // The expected year and month assume a phone clock in June 2024, eighteen years later; just the
  // day is read from the clock.
  EXPECT_EQ(selection(), "2006 6 " + std::to_string(login::Date::at(phone.clock.epochSeconds()).day));
  EXPECT_THAT(phone.texts(), Contains("18岁"));
}

TEST_F(BirthdaySheet, StartsOnTheNearestRows) {
  // An unreadable year gives 2000 and missing parts give 1, while numbers out of range go to the
  // nearest end: 1800 to 1944, month 13 to 12, day 0 to 1.
  const std::pair<std::string, std::string> cases[] = {{"year=x", "2000 1 1"},
                                                       {"year=1800&month=13&day=1e99", "1944 12 31"},
                                                       {"year=2030&month=-4&day=0", "2006 1 1"}};
  for (const auto& [query, rows] : cases) {
    open(query);
    EXPECT_EQ(selection(), rows);
  }
}

TEST(Constellation, ChangesOnTheDividingDay) {
  const std::pair<login::Date, std::string> cases[] = {
      {{2000, 1, 19}, "摩羯座"},  {{2000, 1, 20}, "水瓶座"},  {{2000, 10, 23}, "天秤座"},
      {{2000, 10, 24}, "天蝎座"}, {{2000, 12, 21}, "射手座"}, {{2000, 12, 22}, "摩羯座"}};
  for (const auto& [date, sign] : cases) EXPECT_EQ(login::Constellation::of(date).name, sign);
}

// Has both kinds of gap: 舟山 lacks a county list, and 空省 lacks a city list.
constexpr auto kAreas = R"({"provinces": [{"id": 33, "name": "浙江", "citys": [
    {"id": 3301, "name": "杭州", "county": [{"id": 330102, "name": "上城"}, {"id": 330106, "name": "西湖"}]},
    {"id": 3309, "name": "舟山"}]}, {"id": 71, "name": "空省"}]})";
constexpr auto kCached = "/app/Documents/12AppArea.txt";

class HometownSheet : public WheelSheetTest {
 protected:
  void open(const Value& homeTownId = {}, const Value& version = 12) {
    phone.open("login/HomeTownChoosePage.lua", {{"scene", kSceneUpdate}, {"homeTownId", homeTownId}});
    // The version answered here picks the area file: 12 matches the 12AppArea.txt that the tests
    // put in place.
    phone.api.succeed("/allHomeTown", Map{{"version", version}, {"url", "https://x/areas"}});
  }
};

TEST_F(HometownSheet, StartsOnTheSavedAreaAndSavesItsId) {
  phone.files.contents["assets://12AppArea.txt"] = kAreas;
  // An id may stop at the city, which leaves the county undisclosed. The unknown 339999 still
  // lands in 浙江 on its first city, so 3301 is saved, and -1 is saved as an empty text.
  const struct {
    Value id;
    const char *rows, *saved;
  } cases[] = {{330106, "浙江 杭州 西湖", "330106"},
               {"3301", "浙江 杭州 暂不透露", "3301"},
               {"3309", "浙江 舟山", "3309"},
               {"339999", "浙江 杭州 暂不透露", "3301"},
               {"-1", "暂不透露 暂不透露 暂不透露", ""}};
  for (const auto& [id, rows, saved] : cases) {
    open(id);
    EXPECT_EQ(selection(), rows);
    phone.tap("确认");
    EXPECT_EQ(phone.api.last(kEdit)["homeTownId"], saved);
  }
  EXPECT_THAT(phone.api.sent("/areas"), IsEmpty());
}

TEST_F(HometownSheet, ForgetsWhatTheWheelsNoLongerShow) {
  phone.files.contents[kCached] = kAreas;
  open("330106");
  turn(1, "舟山");
  turn(1, "杭州");
  EXPECT_THAT(wheels()[2]->items(), ElementsAre("暂不透露", "上城", "西湖"));
  // A province without cities leaves nothing to save, so 确认 sends no request.
  turn(0, "空省");
  phone.tap("确认");
  EXPECT_THAT(phone.api.sent(kEdit), IsEmpty());

  turn(0, "浙江");
  turn(1, "舟山");
  phone.tap("确认");
  phone.api.succeed(kEdit);
  const Value area = phone.events().at(0).payload();
  EXPECT_EQ(area["provine"]["name"], "浙江");
  EXPECT_EQ(area["county"], Value());
}

TEST_F(HometownSheet, FetchesABrokenCacheAgainOnce) {
  phone.files.contents[kCached] = R"({"provinces": [)";
  open();
  // A second unreadable text ends in the toast; no further fetch may be waiting, or a broken
  // server file would be asked for in a loop.
  phone.api.answer("/areas", "<html>");
  EXPECT_THAT(phone.toasts(), ElementsAre("数据解析失败"));
  EXPECT_EQ(phone.api.waiting(), 0);

  open("33");
  phone.api.answer("/areas", kAreas);
  EXPECT_EQ(selection(), "浙江 杭州 暂不透露");
  EXPECT_EQ(phone.files.contents[kCached], kAreas);
}

TEST_F(HometownSheet, KeepsTheServersVersionOutOfOtherFolders) {
  // Used in a file name, this version would lead out of the folder, so neither a fetch nor a save
  // may follow.
  open({}, "../../x");
  EXPECT_THAT(phone.toasts(), ElementsAre("数据解析失败"));
  phone.tap("确认");
  EXPECT_EQ(phone.api.waiting(), 0);
}

}  // namespace
}  // namespace vexa::test
