/*
 * Checks the list of posts under a profile: paging, refreshing, layout and what a tap opens. A
 * test opens a profile, answers the waiting posts request with a made-up page and scrolls or taps.
 * Each answer carries the cursor for the next request, so the parameters of the last request tell
 * which answer the list has taken over. Since requests stay open until answered, a refresh can be
 * made to overlap with an older page.
 */
#include "ProfilePhone.h"

namespace vexa::test {
namespace {

using PostList = ProfileTest;

Map post(const std::string& name, Value ratio = 1, const std::string& action = {}) {
  const Map content{{"cover", name + ".jpg"}, {"action", action}};
  return {{"theme", 1}, {"source", Map{{"ratio", ratio}, {"contentData", content}}}};
}

// The posts NAME0, NAME1, ...
Map page(const std::string& name, int count, int remain, int next = 20) {
  // `next` and `untilTime` return as the cursor of the following request: after page("a", 20, 1)
  // the list asks with index 20 and untilTime "ta". `remain` of 0 ends the paging.
  Array list;
  for (int i = 0; i < count; ++i) list.add(post(name + std::to_string(i)));
  return {{"lists", list}, {"remain", remain}, {"next", next}, {"untilTime", "t" + name}};
}

void scrollToEnd(TestPhone& phone) {
  for (int i = 0; i < 8; ++i) phone.drag({180, 650}, {180, 120});
}

TEST_F(PostList, AsksForEachPageOnceWithTheCursorOfTheLast) {
  phone.openMeTab();
  EXPECT_EQ(phone.api.last(kPosts)["index"], "0");
  EXPECT_EQ(phone.api.last(kPosts)["count"], "20");
  EXPECT_EQ(phone.api.last(kPosts)["untilTime"], "");
  phone.api.succeed(kPosts, page("a", 20, 1));

  scrollToEnd(phone);
  // Eight drags at the end of the list still make a single request while its answer is open.
  EXPECT_EQ(phone.api.waiting(kPosts), 1);
  EXPECT_EQ(phone.api.last(kPosts)["index"], "20");
  EXPECT_EQ(phone.api.last(kPosts)["untilTime"], "ta");
  phone.api.succeed(kPosts, page("b", 2, 0));
  scrollToEnd(phone);
  EXPECT_TRUE(phone.seesImage("a19.jpg") && phone.seesImage("b1.jpg"));
  EXPECT_EQ(phone.api.waiting(kPosts), 0);

  phone.post("SINGLE_CLICK_ME_TAB");
  phone.wait(1);
  // The avatar is the topmost thing on the page, so its being at 0 means that the list is back at
  // the top.
  EXPECT_EQ(phone.frameOf("first.jpg").y, 0);
}

TEST_F(PostList, ARefreshOvertakesThePageThatIsOnItsWay) {
  phone.openMeTab();
  phone.api.succeed(kPosts, page("a", 2, 1));
  // Two posts do not fill the screen, so the next page is requested without any scrolling. The
  // rest of the test relies on that open request.
  ASSERT_EQ(phone.api.waiting(kPosts), 1);
  phone.post("FEED_PUBLISH_SUCCESS");
  phone.leaveAndReturn();
  EXPECT_EQ(phone.api.last(kPosts)["index"], "0");

  // This answers the older request, which the refresh has overtaken: its posts must not appear,
  // and its cursor of 40 must not be used. The next answer replaces "a" and gives the 1 checked at
  // the end.
  phone.api.succeed(kPosts, page("late", 2, 0, 40));
  EXPECT_FALSE(phone.seesImage("late0.jpg"));
  phone.api.succeed(kPosts, page("new", 1, 1, 1));
  EXPECT_TRUE(phone.seesImage("new0.jpg"));
  EXPECT_FALSE(phone.seesImage("a1.jpg"));
  scrollToEnd(phone);
  EXPECT_EQ(phone.api.last(kPosts)["index"], "1");
}

TEST_F(PostList, DoesNotKeepAskingAServerThatSendsNothingNew) {
  phone.openMeTab();
  phone.api.succeed(kPosts, page("a", 1, 1));
  // An empty page that still claims more would make the list ask forever; it has to stop here.
  phone.api.succeed(kPosts, page("b", 0, 1));
  phone.wait(5);
  EXPECT_EQ(phone.api.waiting(kPosts), 0);
}

TEST_F(PostList, TheTopBarCoversThePostsButNotTheAvatar) {
  phone.openMeTab();
  Array posts;
  for (int i = 0; i < 12; ++i) posts.add(post("a", 1, Goto{"detail"}.toString()));
  phone.api.succeed(kPosts, Map{{"lists", posts}});
  scrollToEnd(phone);
  phone.forget();
  // This point lies on the top bar with posts scrolled beneath it. Every post has an action, so a
  // tap that went through would show up as a goto. At the top of the list the same point opens the
  // avatar.
  phone.tap("120,70");
  EXPECT_THAT(phone.gotos(), IsEmpty());

  phone.post("SINGLE_CLICK_ME_TAB");
  phone.wait(1);
  phone.tap("120,70");
  EXPECT_EQ(phone.opened().action, "goto_photo_browser");
}

TEST(PostCovers, AreSquarePortraitOrLandscape) {
  // The width is 183 throughout and the height is one of three: 183 for square or no ratio, 244
  // for portrait, 135 for landscape. It is not a plain quotient, as 183 / 1.33 would be about 138,
  // and a ratio of 0 counts as landscape.
  const std::pair<Value, double> cases[] = {{1, 183}, {{}, 183}, {0.75, 244}, {1.33, 135}, {0, 135}};
  for (const auto& [ratio, height] : cases) {
    ProfilePhone phone;
    phone.openMeTab();
    phone.api.succeed(kPosts, Map{{"lists", Array{post("cover", ratio)}}});
    EXPECT_EQ(phone.frameOf("cover.jpg").size(), (Size{183, height})) << ratio;
  }
}

TEST(PostListEnd, LeavesRoomForWhatLiesOverIt) {
  const std::tuple<Device, const char*, double> cases[] = {
      {Device::ios(), "main", 134}, {Device::ios(), "post", 44}, {Device::android(), "main", 2 * 111}};
  for (const auto& [device, source, room] : cases) {
    ProfilePhone phone(device);
    phone.open("Profile/index.lua", {{"source", source}});
    phone.api.succeed(kPosts, page("a", 8, 0));
    scrollToEnd(phone);
    phone.wait(1);
    // Measured from the bottom of the last cover to the bottom of the screen, after the scrolling
    // has settled.
    EXPECT_NEAR(device.screenHeight - phone.frameOf("a7.jpg").bottom(), room, 0.01) << source;
  }
}

TEST_F(PostList, PostsAndThePromptOpenTheirActions) {
  const Map prompt{{"theme", 3}, {"source", Map{{"title", "发布"}, {"action", Goto{"publish"}.toString()}}}};
  phone.openOther();
  phone.api.succeed(kPosts, Map{{"lists", Array{prompt, post("other").put("theme", 2), post("mute", 2),
                                                post("shown", 2, Goto{"detail"}.toString())}}});
  phone.drag({180, 650}, {180, 300});
  phone.forget();
  EXPECT_FALSE(phone.seesImage("other.jpg"));

  // This post has an empty action, so tapping it opens nothing; the next tap is the one that
  // counts.
  phone.tap("mute.jpg");
  phone.tap("shown.jpg");
  EXPECT_EQ(phone.opened().action, "detail");
  phone.tap("发布");
  EXPECT_EQ(phone.opened().action, "publish");
  EXPECT_THAT(phone.analytics.uploaded("vexa_issue_click_issue"), ElementsAre(Map{{"page", "profile"}}));
}

TEST_F(PostList, OnlyAnotherUsersEmptyListSaysSo) {
  phone.openMeTab();
  phone.api.succeed(kPosts, page("a", 0, 0));
  EXPECT_FALSE(phone.sees("还没有发动态"));

  phone.openOther();
  phone.api.succeed(kPosts, page("a", 0, 0));
  EXPECT_TRUE(phone.sees("她还没有发动态"));

  phone.open("Profile/index.lua", {{"remoteId", "2"}});
  phone.api.succeed(kPosts, page("a", 0, 0));
  // The wording depends on the user's sex, so the text waits for the profile even though the empty
  // list has already arrived. Without a sex it says Ta.
  EXPECT_FALSE(phone.sees("还没有发动态"));
  phone.api.succeed(kInfo, profileInfo());
  EXPECT_TRUE(phone.sees("Ta还没有发动态"));
}

TEST_F(PostList, AFailureOffersARetryOnlyWhileThereAreNoRows) {
  phone.openMeTab();
  phone.api.fail(kPosts, "稍后再试");
  EXPECT_THAT(phone.toasts(), IsEmpty());
  phone.tap("点击重新加载");
  phone.api.succeed(kPosts, page("a", 1, 1));
  EXPECT_FALSE(phone.sees("点击重新加载"));

  phone.api.disconnect(kPosts);
  scrollToEnd(phone);
  EXPECT_TRUE(phone.seesImage("a0.jpg"));
  EXPECT_FALSE(phone.sees("点击重新加载"));
  // With rows on screen the failure stays quiet, and scrolling on does not repeat the request by
  // itself.
  EXPECT_EQ(phone.api.waiting(kPosts), 0);
}

}  // namespace
}  // namespace vexa::test
