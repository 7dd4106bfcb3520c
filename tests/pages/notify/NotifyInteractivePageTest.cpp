/*
 * Tests the list of interactive notices and the tip above it that asks the user to turn
 * notifications on. The page sends its list request when it opens, and tests then answer requests
 * in a chosen order to check paging, refreshing and late answers. The tip depends first on whether
 * the system allows pushing and then on the switches the server reports.
 */
#include "pages/notify/NotifyPages.h"
#include "support/pages/FakePush.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

constexpr char kPage[] = "notify/NotifyInteractivePage.lua";
constexpr char kList[] = "interactive/list";

// Opening in the constructor means that a test starts with the first list request already waiting.
struct Notices : PageTest<registerNotifyPages> {
  Notices() { phone.open(kPage); }

  // Rows are named by number, such as 旧1号. The skip passes over that many older waiting requests,
  // so a newer one can be answered first.
  void answer(std::string_view name, int count, const Value& remain, size_t skip = 0) {
    const Array list;
    for (int i = 1; i <= count; ++i)
      list.add(Map{{"type", "like"}, {"title", fmt::format("{}{}号", name, i)}});
    phone.api.succeed(kList, Map{{"list", list}, {"remain", remain}}, skip);
    phone.wait(0.5);
  }
  void pull() { phone.drag({100, 200}, {100, 500}); }
  Value start() { return phone.api.last(kList)["start"]; }
};

TEST_F(Notices, DrawsEachKindAndOpensItsTargets) {
  phone.api.succeed(kList, json(R"({"remain": 0, "list": [
      {"type": "follow", "title": "甲", "img": "never.jpg", "btnGoto": "[|chat|]"},
      {"type": "history_line"}, {"type": "gift", "title": "未知"}, {"title": "无类型"},
      {"type": "comment_comment", "title": "乙", "remoteAvatar": "face.jpg", "img": "post.jpg",
       "avatarGoto": "[|profile|]", "contentGoto": "[|post|]"}]})"));
  phone.wait(0.5);
  EXPECT_THAT(phone.texts(), testing::UnorderedElementsAre("互动消息", "甲", "打个招呼", "历史互动", "乙"));
  EXPECT_FALSE(phone.seesImage("never.jpg"));

  // Five taps give four gotos: the title 甲 has no content target, and its button's goto belongs to
  // the button alone.
  for (const auto* target : {"甲", "打个招呼", "face.jpg", "乙", "post.jpg"}) phone.tap(target);
  std::vector<std::string> opened;
  for (const auto& target : phone.gotos()) opened.push_back(target.action);
  EXPECT_THAT(opened, ElementsAre("chat", "profile", "post", "post"));
}

TEST_F(Notices, AFailedRefreshKeepsTheRowsAndTheOffset) {
  answer("旧", 12, Value());
  pull();
  EXPECT_EQ(start(), 0);
  phone.api.disconnect(kList);
  phone.scrollTo("旧12号");
  // The offset is the number of rows kept, 12, although the failed refresh had asked from 0. A
  // null remain does not stop loading.
  EXPECT_EQ(start(), 12);
  EXPECT_FALSE(phone.sees("网络异常"));
}

TEST_F(Notices, ARefreshOvertakesALoadMore) {
  // Two rows do not fill the screen, so the page asks for more at once, from 2.
  answer("旧", 2, 1);
  EXPECT_EQ(start(), 2);
  pull();
  answer("新", 1, 0, 1);
  // The overtaken load comes in last; its rows are dropped, and its remain of 1 must not start
  // another load.
  answer("迟", 3, 1);
  EXPECT_THAT(phone.texts(), ElementsAre("互动消息", "新1号"));
  EXPECT_EQ(phone.api.waiting(kList), 0u);
}

TEST_F(Notices, AnEmptyListSaysWhetherTheLoadFailed) {
  phone.api.disconnect(kList);
  EXPECT_TRUE(phone.sees("网络异常，请稍后重试~"));
  pull();
  answer("", 0, 0);
  EXPECT_TRUE(phone.sees("你还没有通知哟~"));
  pull();
  answer("新", 1, 0);
  EXPECT_FALSE(phone.sees("你还没有通知哟~"));
}

TEST_F(Notices, TheTipNamesTheFirstSwitchThatIsOffAndFollowsChanges) {
  // Likes are on, so the tip names comments, the first switch that is off, and not follow.
  phone.api.succeed("notify/list", json(R"({"feedLike": 1, "feedComment": 0, "follow": 0})"));
  phone.tap("开启评论通知");
  EXPECT_THAT(phone.gotos().at(0).parameters["url"].text(), EndsWith("NotificationPage.lua?bid=1003695"));

  phone.post("SocialBusinessNotificationStatusChanged");
  phone.api.disconnect("notify/list");
  EXPECT_TRUE(phone.sees("开启评论通知"));
  phone.post("SocialBusinessNotificationStatusChanged");
  // Switches missing from the answer do not count as off, so the tip goes away.
  phone.api.succeed("notify/list", Map{{"follow", 1}});
  EXPECT_FALSE(phone.sees("开启"));
}

TEST(NoticeTip, LeadsToTheSystemsSettingsWhilePushingIsNotAllowed) {
  for (const auto& device : {Device::ios(), Device::android()}) {
    PagePhone phone(registerNotifyPages, device);
    // The push service must be in place and refused before the page opens, since the page then
    // skips asking for the switches.
    const auto push = phone.host().facilities.offer(std::make_shared<FakePush>());
    push->allowed = false;
    phone.open(kPage);
    phone.tap("开启消息通知");
    EXPECT_EQ(push->settingsOpened, 1);
    EXPECT_THAT(phone.api.sent("notify/list"), IsEmpty());

    push->change(phone, true);
    phone.api.succeed("notify/list", Map{{"follow", 0}});
    EXPECT_TRUE(phone.sees("开启关注通知"));
  }
}

}  // namespace
}  // namespace vexa::test
