/*
 * Tests the settings page and the account deletion page: the name shown, the links followed, and
 * how a session ends. Requests are answered by hand, so the checks can look at the session and the
 * stored preferences before and after a reply. The title test makes its own phones, since the
 * scanner shortcut depends on the device.
 */
#include "pages/setting/SettingPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using SettingsPage = PageTest<registerSettingPages>;

TEST_F(SettingsPage, ShowsTheSessionsUserUntilAnAppearanceBringsAProfile) {
  phone.session.signIn({.userId = "7", .sessionId = "s", .name = "旧名字"});
  phone.open("setting/SettingPage.lua");
  EXPECT_EQ(phone.api.last("https://ext.test/vexa/user/profile/info")["remoteId"], "7");
  // A success without a profile must neither clear the name nor write the stored profile.
  phone.api.succeed("profile/info");
  EXPECT_TRUE(phone.sees("旧名字"));
  EXPECT_FALSE(phone.preferences.contains("VEXA_PROFILE"));

  phone.tap("隐私设置");
  // Going back makes the settings page appear again, which sends the second profile request
  // answered below.
  phone.back();
  const auto profile = R"({"name":"新名字","goto":"x"})";
  phone.api.succeed("profile/info", Map{{"profile", json(profile)}});
  EXPECT_TRUE(phone.sees("新名字"));
  EXPECT_EQ(phone.preferences.get("VEXA_PROFILE"), profile);
}

TEST_F(SettingsPage, OpensTheFormInEditModeAndTheWebPages) {
  phone.open("setting/SettingPage.lua");
  phone.tap("编辑资料");
  phone.tap("隐私政策");
  const auto gotos = phone.gotos();
  ASSERT_THAT(gotos, SizeIs(2));
  EXPECT_THAT(gotos[0].parameters["url"].text(),
              EndsWith("login/v-/1.x/sources/EditProfileInfoPage.lua?bid=1003649&scene=vexa_update_avatar"));
  EXPECT_EQ(gotos[1].action, "open_zq_web");
  EXPECT_THAT(gotos[1].parameters["url"].text(), EndsWith("privacy.html?_bid=1003651&_wk=1"));
}

TEST_F(SettingsPage, SigningOutAndDeletingEndTheSessionOnlyOnceConfirmedAndAccepted) {
  for (const auto& [page, button, path, notice] :
       {std::array{"setting/SettingPage.lua", "退出登录", "login/signOut", "隐私设置"},
        {"setting/WithdrawPage.lua", "同意以上内容", "logout/triggerLogout", "期间如果重新登录vexa"}}) {
    phone.signIn();
    phone.open(page);
    EXPECT_TRUE(phone.sees(notice));
    // Cancelling sends nothing and the two confirmations send one request each, which leaves one
    // to fail and one to accept.
    for (const auto* choice : {"取消", "确认", "确认"}) {
      phone.tap(button);
      phone.tap(choice);
    }
    EXPECT_THAT(phone.api.sent(path), SizeIs(2));
    phone.api.fail(path, "稍后再试");
    EXPECT_TRUE(phone.session.isSignedIn());
    phone.api.succeed(path);
    EXPECT_FALSE(phone.session.isSignedIn());
  }
}

TEST(SettingsTitle, OpensTheScannerOnAndroidAtTheEleventhTapInARow) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    PagePhone phone(registerSettingPages, device);
    phone.open("setting/SettingPage.lua");
    const auto tap = [&](int times) {
      while (times-- > 0) phone.touch("设置");
    };
    tap(10);
    // The pause starts the count afresh; otherwise the next tap would have been the eleventh.
    phone.wait(1501);
    tap(10);
    EXPECT_THAT(phone.gotos(), IsEmpty());
    tap(1);
    // The flag doubles as the expected size: 1 on Android, 0 on iOS.
    EXPECT_THAT(phone.gotos(), SizeIs(device.isAndroid()));
  }
}

}  // namespace
}  // namespace vexa::test
