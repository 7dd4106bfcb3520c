/*
 * Checks the profile form in registration and in edit mode, the nickname sheet, and the two older
 * widgets for choosing a sex. The form gets its name, birthday, school and hometown as events
 * posted by other pages, which the tests post themselves. In registration it gathers everything
 * and sends one request after a confirmation; in edit mode it starts from the server's profile. An
 * unfinished registration is stored on leaving and restored on the next opening.
 */
#include "pages/login/LoginPages.h"
#include "pages/widget/ChangeSexWidget.h"
#include "pages/widget/SexWidget.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr auto kPage = "login/EditProfileInfoPage.lua";
constexpr auto kRegister = "/vexa/user/register/phone";
constexpr auto kEdit = "/vexa/user/profile/edit";
constexpr auto kStockMan = "E23877CD-C604-437B-A2D9-C9346940362F20230307";

class ProfileForm : public PageTest<registerLoginPages> {
 protected:
  void name(std::string_view text = "阿禾") { phone.post("ModifyNickName_save", Map{{"name", text}}); }
  // Id "-1" stands for a hometown the user keeps private. The key "provine" has to keep this
  // spelling to match the event.
  void hideHometown() {
    const Map hidden{{"id", "-1"}, {"name", "暂不透露"}};
    phone.post("HomeTownMainView_save", Map{{"provine", hidden}, {"city", hidden}, {"county", hidden}});
  }
  // Fits the first save of an opened form, which asks for confirmation. A later save sends at once
  // and has no dialog to confirm.
  Value save() {
    phone.tap("保存");
    phone.tap("确认");
    return phone.api.last(kRegister);
  }
};

TEST_F(ProfileForm, NeedsANameASexAndItsConfirmationOnce) {
  phone.standIn("MainFrame", "MainFrame");
  phone.open(kPage, {{"avatarGuid", "mine"}, {"avatarUrl", "https://x/me.jpg"}, {"smsToken", "T"}});
  // The missing name is reported before the missing sex, one toast per attempt.
  phone.tap("保存");
  name();
  phone.tap("保存");
  EXPECT_THAT(phone.toasts(), ElementsAre("请输入昵称", "请选择性别"));
  phone.tap("男生");
  // Choosing a sex must not replace the user's own picture with the stock one.
  EXPECT_TRUE(phone.seesImage("me.jpg"));

  phone.tap("保存");
  // Going back to change something sends nothing but uses up the confirmation, so the next save
  // goes straight to the server.
  phone.tap("修改");
  EXPECT_THAT(phone.api.sent(), IsEmpty());
  phone.tap("保存");
  const Value sent = phone.api.last(kRegister);
  EXPECT_EQ(sent["avatarGuid"], "mine");
  EXPECT_EQ(sent["smsToken"], "T");
  EXPECT_EQ(sent["oneKeyToken"], Value());

  EXPECT_THAT(phone.analytics.uploaded("login_profile_pv"),
              ElementsAre(Map{{"profile", "shoot"}, {"source", "register"}}));

  phone.api.succeed(kRegister, Map{{"userId", "7"}, {"sessionId", "s"}});
  EXPECT_TRUE(phone.session.isSignedIn());
  EXPECT_THAT(phone.pages(), ElementsAre("MainFrame"));
}

TEST_F(ProfileForm, FillsWhatIsMissingWithDefaults) {
  phone.open(kPage);
  name();
  phone.tap("男生");
  // Without an own picture the sex decides on a stock one. Its folders are the first two pairs of
  // the id: E23877CD... lies under E2/38.
  EXPECT_TRUE(phone.seesImage(std::string("/avatar/E2/38/") + kStockMan + "_L.jpg"));
  phone.post("SCHOOL_UPDATE_COMPLETE", Map{{"id", 3}, {"name", "浙江大学"}});
  // The same event without data takes the school back, so schoolId is missing from the request. A
  // hidden hometown is different: it is sent as an empty text.
  phone.post("SCHOOL_UPDATE_COMPLETE");
  hideHometown();

  const Value sent = save();
  const Map expected{{"avatarBgGuid", kStockMan},
                     {"avatarColor", "1"},
                     {"avatarEmoticonType", "1"},
                     {"birthday", "2000-01-01"},
                     {"sex", "M"},
                     {"sign", ""},
                     {"homeTownId", ""},
                     {"oneKeyToken", "00000000-0000-0000-0000-000000000000"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(sent[key], value) << key;
  EXPECT_EQ(sent["schoolId"], Value());
}

TEST_F(ProfileForm, IsFoundAsItWasLeft) {
  phone.open(kPage);
  name();
  phone.tap("男生");
  phone.post("BrithdayMainView_save", Map{{"year", 1999}, {"month", 3}, {"day", 5}});
  phone.post("SCHOOL_UPDATE_COMPLETE", Map{{"id", 3}, {"name", "浙江大学"}});
  hideHometown();
  // Leaving by the back button stores the form, which the next opening reads.
  phone.tap("nav_back.png");

  phone.open(kPage);
  phone.tap("1999-03-05");
  // The form shows the date with leading zeros but hands the date page plain numbers.
  EXPECT_THAT(phone.gotos().back().parameters["url"].text(), EndsWith("&year=1999&month=3&day=5"));
  phone.back();
  const Value sent = save();
  EXPECT_EQ(sent["name"], "阿禾");
  EXPECT_EQ(sent["sex"], "M");
  EXPECT_EQ(sent["schoolId"], "3");
  // The hidden hometown does not survive the reopening, so here the field is missing instead of
  // empty. The school does, and its number 3 is sent as a text.
  EXPECT_EQ(sent["homeTownId"], Value());
}

TEST_F(ProfileForm, ShowsTheOwnProfileInEditMode) {
  phone.signIn("7");
  phone.open(kPage, {{"scene", kSceneUpdate}});
  EXPECT_EQ(phone.api.last("/profile/info")["remoteId"], "7");
  phone.api.succeed("/profile/info", json(R"({"profile": {"name": "阿禾", "sex": "F", "birthday": "2000-3-5",
      "avatarBgUrl": "https://x/me.jpg", "school": {"id": "3", "name": "浙江大学"}}})"));
  // The birthday appears just as the server wrote it, without leading zeros. Edit mode offers
  // neither the choice of sex nor a save button.
  EXPECT_TRUE(phone.sees("2000-3-5"));
  EXPECT_FALSE(phone.sees("女生") || phone.sees("保存"));
  // An update with an empty address must leave the present picture in place.
  phone.post("AvatarConfirmPage_updateAvatar", Map{{"avatarUrl", ""}});
  EXPECT_TRUE(phone.seesImage("me.jpg"));

  phone.tap("浙江大学");
  const Map school = phone.gotos().back().parameters;
  EXPECT_THAT(school["url"].text(),
              EndsWith("/schoolsearch/v/1.x/sources/indexDral.lua?bid=1003677&gotoType=1"));
  EXPECT_EQ(school["schoolId"], "3");
  EXPECT_EQ(school["scene"], kSceneUpdate);
  phone.tap("avatar_edit2.png");
  EXPECT_THAT(phone.gotos().back().parameters["url"].text(), EndsWith("/index.lua?bid=1003878"));

  phone.tap("nav_back.png");
  // Leaving edit mode must not store a form, or a later registration would start with these
  // values.
  EXPECT_FALSE(phone.preferences.contains("EditProfileMainView"));
}

TEST_F(ProfileForm, ShowsAnAvatarThatTheServerNamesByItsId) {
  phone.open(kPage, {{"scene", kSceneUpdate}});
  phone.api.succeed("/profile/info", Map{{"profile", Map{{"sex", "F"}, {"avatarBgUrl", "ABCDEF"}}}});
  // A picture value that is an id and not an address is turned into one: ABCDEF becomes
  // /AB/CD/ABCDEF_L.jpg.
  EXPECT_TRUE(phone.seesImage("/AB/CD/ABCDEF_L.jpg"));
}

TEST_F(ProfileForm, NicknameSheetSavesOnlyANameThatTheServerTakes) {
  phone.open("login/ModifyNickNamePage.lua", {{"scene", kSceneUpdate}, {"name", "旧名"}});
  phone.wait(0.5);
  phone.tap("vexa_input_clear.png");
  phone.tap("确认");
  // Thirteen characters are typed and twelve are kept, as the saved name below shows.
  phone.type("一二三四五六七八九十一二三");
  phone.tap("确认");
  phone.api.fail(kEdit, "已被使用");
  // The empty name is stopped before any request. The server's refusal appears twice, and no event
  // may go out while the name is not saved.
  EXPECT_THAT(phone.toasts(), ElementsAre("请输入昵称", "已被使用", "已被使用"));
  EXPECT_THAT(phone.events(), IsEmpty());

  phone.tap("确认");
  phone.api.succeed(kEdit);
  EXPECT_THAT(phone.events(),
              ElementsAre(IsEvent("ModifyNickName_save", Map{{"name", "一二三四五六七八九十一二"}})));
  EXPECT_EQ(phone.preferences.get("VEXA_PROFILE_NAME"), "一二三四五六七八九十一二");
}

TEST(SexWidgets, OfTheEarlierFlowChooseOnlyThroughTheDialog) {
  PagePhone phone;
  const auto tiles = phone.show<SexWidget>(phone.openContext("feeddetail"));
  phone.tap("女生");
  EXPECT_EQ(tiles->sex, "");

  // Tapping a tile does not choose; it asks for a jump. The dialog is built from that jump's
  // parameters, and its answer reaches the tiles that are still on show.
  phone.show<ChangeSexWidget>(phone.openContext("feeddetail", phone.gotos().back().parameters));
  phone.tap("100,60");
  phone.tap("确认");
  EXPECT_EQ(tiles->sex, "F");
  EXPECT_EQ(tiles->femaleContainer->look().borderColor, RGB(252, 130, 194));
}

}  // namespace
}  // namespace vexa::test
