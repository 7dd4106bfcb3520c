/*
 * Works through the menu behind the more button of another user's profile: block, unfollow,
 * removal from the local record, and report. The page is opened with a chosen relationship, the
 * test taps through menu and question, and then it answers the request. Events and the follow
 * button show whether the relation has changed. The last test reads the address that the report
 * entry opens.
 */
#include "ProfilePhone.h"

namespace vexa::test {
namespace {

using UserActions = ProfileTest;

constexpr auto kBlock = "/vexa/relation/black/add";
constexpr auto kUnfollow = "/vexa/relation/unfollow";

TEST_F(UserActions, ABlockIsConfirmedAndEndsTheRelationEvenWhenItsAnswerIsLate) {
  phone.openOther({}, {{"relationship", "both"}});
  phone.tap("vexa_p_more.png");
  phone.tap("加入黑名单");
  // Refusing the question also closes the menu beneath it, and nothing is sent.
  phone.tap("取消");
  EXPECT_FALSE(phone.sees("举报"));
  EXPECT_THAT(phone.api.sent(kBlock), IsEmpty());

  phone.tap("vexa_p_more.png");
  phone.tap("加入黑名单");
  phone.tap("确定");
  // The answer comes five seconds after the confirmation and must still take effect.
  phone.wait(5);
  // openOther() passes no source, and the request then carries "--".
  EXPECT_EQ(phone.api.last(kBlock)["source"], "--");
  phone.api.succeed(kBlock);
  EXPECT_THAT(phone.toasts(), ElementsAre("拉黑成功"));
  EXPECT_THAT(phone.events(),
              ElementsAre(IsEvent("ADD_BLACK_LIST", Map{{"userId", "2"}}),
                          IsEvent("RELATION_UNFOLLOW_SUCCESS", Map{{"relationship", "none"}})));
  EXPECT_THAT(phone.texts(), Contains("关注"));
}

TEST_F(UserActions, AnUnfollowBringsTheFollowButtonBack) {
  phone.openOther({}, {{"relationship", "both"}});
  const auto unfollow = [&] {
    phone.tap("vexa_p_more.png");
    phone.tap("取消关注");
    EXPECT_TRUE(phone.sees("确认不再关注她吗？"));
    phone.tap("确定");
  };
  unfollow();
  phone.api.fail(kUnfollow, "稍后再试");
  // A failed request leaves the relation as it was, so the menu still offers 取消关注 for the second
  // try.
  EXPECT_THAT(phone.events(), IsEmpty());

  unfollow();
  // The event passes on the relation from the answer, "fans", and not a fixed value.
  phone.api.succeed(kUnfollow, Map{{"newRelation", "fans"}});
  EXPECT_THAT(phone.events(),
              ElementsAre(IsEvent("RELATION_UNFOLLOW_SUCCESS", Map{{"relationship", "fans"}})));
  EXPECT_THAT(phone.texts(), Contains("关注"));
  phone.tap("vexa_p_more.png");
  EXPECT_THAT(phone.texts(), Not(Contains("取消关注")));
}

TEST_F(UserActions, AUserInTheLocalRecordIsTakenOffItWithoutARequest) {
  // The key ends in the id of the signed-in user, 1, and the value is a JSON list of user ids.
  // Removing user 2 must leave "7" in place.
  phone.preferences.save("KReviewReportRecordUserId_1", R"(["2","7"])");
  phone.openOther({}, {{"relationship", "follow"}});
  // The posts' request is answered first, so that any request still waiting at the end would come
  // from the removal.
  phone.api.succeed(kPosts);
  phone.tap("vexa_p_more.png");
  EXPECT_FALSE(phone.sees("取消关注") || phone.sees("加入黑名单"));
  phone.tap("移除黑名单");
  EXPECT_EQ(phone.preferences.get("KReviewReportRecordUserId_1"), R"(["7"])");
  EXPECT_EQ(phone.api.waiting(), 0);
}

TEST(ReportAddress, CarriesItsValuesEncoded) {
  const std::pair<Map, const char*> cases[] = {
      {{{"remoteId", "2"}}, "&scene=profile&source=--&remoteId=2"},
      {{{"remoteId", "2#"}, {"scene", "a&remoteId=1"}, {"source", "feed"}},
       "&scene=a%26remoteId%3D1&source=feed&remoteId=2%23"},
  };
  for (const auto& [parameters, ending] : cases) {
    ProfilePhone phone(Device::android());
    phone.open("Profile/index.lua", parameters);
    phone.api.succeed(kInfo, profileInfo());
    // opened() expects exactly one page change, so those from opening the profile are dropped
    // first.
    phone.forget();
    phone.tap("vexa_p_more.png");
    phone.tap("举报");
    EXPECT_THAT(phone.opened().parameters["url"].text(),
                EndsWith(std::string("/zq/report/index.html?_bid=1003697&_wk=1") + ending));
  }
}

}  // namespace
}  // namespace vexa::test
