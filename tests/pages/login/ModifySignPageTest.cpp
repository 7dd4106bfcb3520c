/*
 * Checks the sheet for editing the signature. During registration it reports the text as an event
 * and closes; with the edit scene it saves to the server first and reports after success. The
 * remaining tests cover the length limit, closing by a tap outside, and how the sheet follows the
 * keyboard on both platforms.
 */
#include "pages/login/LoginPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

using SignatureSheet = PageTest<registerLoginPages>;

constexpr auto kPage = "login/ModifySignPage.lua";
constexpr auto kEdit = "/vexa/user/profile/edit";

TEST_F(SignatureSheet, OnlyReportsTheTextDuringRegistration) {
  phone.open(kPage, {{"sign", "你"}});
  phone.type("好");
  // Enter neither closes the sheet nor adds a line break, as the reported text shows.
  phone.enter();
  phone.tap("确认");
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("ModifySign_save", Map{{"sign", "你好"}})));
  EXPECT_THAT(phone.api.sent(), IsEmpty());
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST_F(SignatureSheet, SavesEvenAnEmptyTextBeforeReportingIt) {
  phone.open(kPage, {{"scene", "vexa_update_avatar"}});
  phone.tap("确认");
  EXPECT_EQ(phone.api.sent().at(0).url, "https://ext.test/vexa/user/profile/edit");
  // An empty signature is valid and is sent, since that is how a user removes one.
  EXPECT_EQ(phone.api.last(kEdit)["sign"], "");
  EXPECT_THAT(phone.events(), IsEmpty());

  phone.api.succeed(kEdit);
  EXPECT_THAT(phone.toasts(), ElementsAre("保存成功"));
  EXPECT_THAT(phone.events(), ElementsAre(IsEvent("ModifySign_save", Map{{"sign", ""}})));
  EXPECT_THAT(phone.pages(), IsEmpty());
}

TEST_F(SignatureSheet, StaysOpenWithTheTextWhenSavingFails) {
  phone.open(kPage, {{"scene", "vexa_update_avatar"}});
  phone.type("你好");
  phone.tap("确认");
  phone.api.fail(kEdit, "稍后再试");
  EXPECT_THAT(phone.toasts(), ElementsAre("稍后再试"));
  EXPECT_TRUE(phone.sees("你好"));
  EXPECT_THAT(phone.events(), IsEmpty());
}

TEST_F(SignatureSheet, TakesThirtyCharacters) {
  phone.open(kPage);
  const std::string start(29, 'a');
  // The text has 31 characters and 30 are kept. Characters count, not bytes: the last one kept
  // takes three bytes in UTF-8.
  phone.type(start + "一二");
  EXPECT_THAT(phone.texts(), Contains(start + "一"));
}

TEST_F(SignatureSheet, ClosesInSilenceOnATapOutside) {
  phone.open(kPage);
  // A tap on the sheet's own title must not count as outside.
  phone.tap("你的个性签名是？");
  EXPECT_THAT(phone.pages(), SizeIs(1));
  phone.tap("100,60");
  EXPECT_THAT(phone.pages(), IsEmpty());
  EXPECT_THAT(phone.events(), IsEmpty());
}

TEST_F(SignatureSheet, RidesOnTheKeyboardWithoutCreeping) {
  phone.open(kPage);
  for (int cycle = 0; cycle < 3; ++cycle) {
    phone.wait(0.5);
    // With the keyboard up the button ends at 812 - 80 - 235 = 497, and with it down at 762. Three
    // cycles must give the same figures; a shift added to the current position instead of a fixed
    // one would build up.
    EXPECT_DOUBLE_EQ(phone.frameOf("确认").bottom(), 812 - 80 - (300 - 65));
    phone.tap("你的个性签名是？");
    EXPECT_DOUBLE_EQ(phone.frameOf("确认").bottom(), 812 - 80 + 30);
    phone.tap("填写个人签名");
  }
}

TEST(SignatureSheetOnAndroid, BringsTheKeyboardUpAfterAMoment) {
  PagePhone phone(registerLoginPages, Device::android());
  phone.open(kPage);
  // The sheet first rests at 760 and rises by the keyboard's 300 to 460 within half a second.
  EXPECT_DOUBLE_EQ(phone.frameOf("确认").bottom(), 780 - 20);
  phone.wait(0.5);
  EXPECT_DOUBLE_EQ(phone.frameOf("确认").bottom(), 780 - 20 - 300);
}

}  // namespace
}  // namespace vexa::test
