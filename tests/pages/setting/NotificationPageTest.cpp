/*
 * Tests the notification settings: what the switches show, how a change is saved and announced,
 * and how the system's push permission overrides them. Switch values come from the cached
 * preference first and then from the server. The tests read them through switchesOn(), which turns
 * the visible switch images into a string of 1s and 0s.
 */
#include "pages/setting/SettingPages.h"
#include "pages/setting/cell/SwitchCells.h"
#include "support/pages/FakePush.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr char kCache[] = "notification_page_setting_cache_k";

// "100" when only the first switch shows on.
std::string switchesOn(PagePhone& phone) {
  // This wait also advances the simulated clock, so each reading costs 0.2 in tests that depend on
  // timing.
  phone.wait(0.2);
  std::string states;
  for (const auto& item : visibleItems(phone.host())) {
    if (item.image.find("switch_") != item.image.npos)
      states += item.image.ends_with("switch_on.png") ? '1' : '0';
  }
  return states;
}

using NotificationSwitches = PageTest<registerSettingPages>;

TEST_F(NotificationSwitches, ShowTheCacheThenTheServerAndAnnounceAWrite) {
  phone.preferences.save(kCache, R"({"feedLike": 1})");
  phone.open("setting/NotificationPage.lua");
  EXPECT_EQ(switchesOn(phone), "100");
  phone.api.succeed("notify/list", json(R"({"feedComment": 1, "follow": 0, "system_noti": 1})"));
  EXPECT_EQ(switchesOn(phone), "110");

  phone.tap("switch_off.png");
  EXPECT_EQ(switchesOn(phone), "111");
  EXPECT_EQ(phone.api.last("notify/set")["switchKey"], "follow");
  EXPECT_EQ(phone.api.last("notify/set")["switchValue"], 1);
  phone.api.succeed("notify/set");
  // The write changes one key in the server's last answer and stores the whole set; feedLike from
  // the old cache is gone.
  const Value saved = json(R"({"feedComment": 1, "follow": 1, "system_noti": 1})");
  EXPECT_EQ(json(phone.preferences.get(kCache)), saved);
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("SocialBusinessNotificationStatusChanged", saved)));
}

TEST_F(NotificationSwitches, FlipBackShortlyAfterAFailedWrite) {
  phone.open("setting/NotificationPage.lua");
  phone.tap("switch_off.png");
  phone.api.fail("notify/set", "稍后再试");
  // The switch still shows the flip 0.2 after the failure, which is the wait inside switchesOn().
  // The second reading comes 0.25 later, and by then it is off again.
  EXPECT_EQ(switchesOn(phone), "100");
  phone.wait(0.05);
  EXPECT_EQ(switchesOn(phone), "000");
  EXPECT_FALSE(phone.preferences.contains(kCache));
  EXPECT_THAT(phone.events(), IsEmpty());
}

// Makes its own phone in each round because the device differs. Permission is refused before the
// page opens, so the cached feedLike must not show as on.
TEST(NotificationPermission, KeepsEverySwitchOffUntilTheSystemAllowsPushing) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    PagePhone phone(registerSettingPages, device);
    const auto push = phone.host().facilities.offer(std::make_shared<FakePush>());
    push->allowed = false;
    phone.preferences.save(kCache, R"({"feedLike": 1})");
    phone.open("setting/NotificationPage.lua");
    phone.tap("switch_off.png");
    phone.tap("去开启");
    EXPECT_EQ(switchesOn(phone), "000");
    EXPECT_THAT(phone.toasts(), ElementsAre("请先开启通知权限"));
    // No list request goes out while pushing is refused, so the reply further down answers one
    // sent after the change.
    EXPECT_THAT(phone.api.sent(), IsEmpty());

    push->change(phone, true);
    phone.tap("已开启");
    phone.api.succeed("notify/list", Map{{"follow", 1}});
    EXPECT_EQ(switchesOn(phone), "001");
    // The control was tapped twice, and the tap on 已开启 did not open the system settings again.
    EXPECT_EQ(push->settingsOpened, 1);
    push->change(phone, false);
    EXPECT_EQ(switchesOn(phone), "000");
  }
}

TEST_F(NotificationSwitches, TheRichCellFlipsAndAnnouncesOnlyWhilePushingIsAllowed) {
  const auto cell = phone.show<setting::NotificationRichCell>(phone.openContext("setting"));
  // The first argument is the value and the second whether pushing is allowed. Without permission
  // the cell shows off despite the true, and a tap announces nothing.
  cell->bindValue(true, false);
  phone.tap("switch_off.png");
  cell->bindValue(true, true);
  phone.tap("switch_on.png");
  EXPECT_EQ(switchesOn(phone), "0");
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("kVexaUpdateNotificationSettings",
                                                  Map{{"selectedKey", "message"}, {"selectedValue", 0}})));
}

}  // namespace
}  // namespace vexa::test
