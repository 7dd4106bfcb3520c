/*
 * Tests how comments and replies on the detail page are shown, loaded, liked and written. show()
 * brings up a post with given rows, and the tests then answer replies, likes and publications by
 * hand. Several let a refresh overtake an answer, since a late answer must meet the right row or
 * be dropped. The final suite runs on both platforms and checks the input panel against the
 * keyboard.
 */
#include "DetailPageTest.h"

namespace vexa::test {
namespace {

using Comments = DetailPageTest;

TEST_F(Comments, NameWhoRepliesToWhomAndMarkTheAuthorsOwnComment) {
  // User 2 wrote both the comment and its first reply, yet 作者 appears once. The second reply has
  // no toName, so its line ends after 回复.
  show(post(), {row(comment("a", "2"), {comment("a1", "2").put("toName", "小满"), comment("a2")})});
  EXPECT_THAT(phone.texts(), ::testing::IsSupersetOf({"用户2 回复 小满", "用户3 回复 "}));
  EXPECT_THAT(phone.texts(), Contains("作者").Times(1));
  EXPECT_FALSE(phone.sees("展开"));
  phone.gotos();
  phone.tap("face3.jpg");
  EXPECT_EQ(phone.gotos().at(0).action, "profile_3");
}

TEST_F(Comments, LoadTheirRepliesPageByPage) {
  show(post(), {row(comment("a"), {comment("a1")}, 9), row(comment("b"), {}, 5)});
  // Row "b" claims five replies but shows none, and so it gets no line to expand.
  EXPECT_FALSE(phone.sees("展开5条回复"));
  phone.tap("展开9条回复");
  EXPECT_TRUE(phone.isLoading());
  EXPECT_FALSE(phone.sees("展开"));
  EXPECT_EQ(phone.api.last(kRepliesPath)["index"], 1);
  EXPECT_EQ(phone.api.last(kRepliesPath)["count"], 8);
  // The first request has no untilTime; each later one repeats the value of the answer before it,
  // here 1234.
  EXPECT_TRUE(phone.api.last(kRepliesPath)["untilTime"].isAbsent());

  phone.api.succeed(kRepliesPath, page({comment("a2")}, 1).put("untilTime", 1234));
  phone.tap("加载更多");
  EXPECT_EQ(phone.api.last(kRepliesPath)["untilTime"], 1234);
  // An answer that carries only its list counts as the last page, so 加载更多 disappears.
  phone.api.succeed(kRepliesPath, Map{{"lists", Array{comment("a3")}}});
  phone.wait(0.5);
  EXPECT_FALSE(phone.isLoading());
  EXPECT_FALSE(phone.sees("加载更多"));
  EXPECT_THAT(comments(), ::testing::IsSupersetOf({"评论a1", "评论a2", "评论a3"}));
}

TEST_F(Comments, LoadTheirRepliesFromTheStartAfterARefresh) {
  const auto first = row(comment("a"), {comment("a1")}, 9);
  show(post(), {first});
  phone.tap("展开9条回复");
  phone.api.succeed(kRepliesPath, page({comment("a2")}, 1).put("untilTime", 2));
  phone.tap("加载更多");
  provokeRefresh();
  // The refresh is answered before the replies. The reply "a3" belongs to the replaced row and is
  // dropped, along with its untilTime of 3.
  phone.api.succeed(kListPath, page({first}));
  phone.api.succeed(kRepliesPath, page({comment("a3")}, 1).put("untilTime", 3));
  EXPECT_THAT(comments(), ElementsAre("评论a", "评论a1"));

  phone.tap("展开9条回复");
  EXPECT_EQ(phone.api.last(kRepliesPath)["index"], 1);
  EXPECT_TRUE(phone.api.last(kRepliesPath)["untilTime"].isAbsent());
}

TEST_F(Comments, EndTheIndicatorWhenRepliesFail) {
  show(post(), {row(comment("a"), {comment("a1")}, 9)});
  phone.tap("展开9条回复");
  phone.api.fail(kRepliesPath, "忙");
  EXPECT_FALSE(phone.isLoading());
  EXPECT_THAT(phone.toasts(), ElementsAre("忙"));
}

TEST_F(Comments, FlipTheirLikeAtOnceAndTakeTheServersCount) {
  show(post(), {row(comment("a").put("likeCount", 40))});
  phone.tap("40");
  EXPECT_EQ(phone.api.last(kLikePath)["action"], "LIKE_COMMENT");
  EXPECT_EQ(phone.api.last(kLikePath)["contentId"], "a");
  EXPECT_EQ(phone.analytics.uploaded("vexa_detail_click_like").at(0)["type"], "comment");
  // The server's 56 is kept while the text still reads 41. The next tap counts from it: 56 - 1 =
  // 55.
  phone.api.succeed(kLikePath, Map{{"likeCount", 56}});

  phone.tap("41");
  EXPECT_EQ(phone.api.last(kLikePath)["action"], "CANCEL_LIKE_COMMENT");
  phone.api.fail(kLikePath, "忙");
  EXPECT_THAT(phone.toasts(), ElementsAre("忙"));
  // The failure is shown as a toast, but the count and the icon stay as the tap left them.
  EXPECT_THAT(phone.texts(), Contains("55"));
  EXPECT_FALSE(phone.seesImage("/like.png"));
}

TEST_F(Comments, AreSentAsTypedOneAtATimeAndNeverBlank) {
  show(post());
  // The answer below has an empty user, so the name on the new row has to come from this stored
  // profile.
  phone.preferences.save("VEXA_PROFILE", R"({"userId": "1", "name": "小满"})");
  phone.tap("/comment.png");
  send("  ");
  EXPECT_THAT(phone.api.sent(kPublishPath), IsEmpty());
  // The blank text has stayed in the field, so the whole is "  好 " and is sent with its spaces.
  send("好 ");
  // A second tap while the first request waits sends nothing.
  phone.tap("发送");
  EXPECT_THAT(phone.api.sent(kPublishPath), SizeIs(1));
  EXPECT_EQ(phone.api.last(kPublishPath)["content"], "  好 ");
  EXPECT_EQ(phone.api.last(kPublishPath)["postId"], "content1");

  phone.api.fail(kPublishPath, "忙");
  // The text survives the failure, so the enter key alone can send it again.
  phone.enter();
  EXPECT_EQ(phone.api.last(kPublishPath)["content"], "  好 ");
  phone.api.succeed(kPublishPath, comment("new").put("user", Map()));
  EXPECT_THAT(phone.toasts(), ElementsAre("忙", "评论成功"));
  EXPECT_THAT(phone.texts(), ::testing::IsSupersetOf({"评论new", "小满", "71", "说点什么…"}));
  EXPECT_FALSE(phone.sees("暂无评论"));
  EXPECT_FALSE(phone.host().screen.focusedField());
}

TEST_F(Comments, ChangeNothingWhenPublishedBeforeTheFirstPage) {
  open();
  phone.api.succeed(kPostPath, post());
  phone.tap("说点什么…");
  send("好");
  phone.api.succeed(kPublishPath, comment("new"));
  EXPECT_THAT(phone.toasts(), ElementsAre("评论成功"));
  // With no first page there is no list to insert into, and the count stays at 70 too.
  EXPECT_THAT(comments(), IsEmpty());
  EXPECT_THAT(phone.texts(), Contains("70"));
}

TEST_F(Comments, TakeAReplyFirstInItsOwnRowAfterRowsAndTargetHaveChanged) {
  const auto answered = row(comment("a"), {comment("a1", "4")}, 3);
  show(post(), {answered});
  phone.tap("评论a1");
  EXPECT_TRUE(phone.sees("回复:用户4"));
  send("好");
  EXPECT_EQ(phone.api.last(kPublishPath)["replyCommentId"], "a1");

  provokeRefresh();
  // "b" now stands above "a" while the reply waits. The answer must go to the row of "a", ahead of
  // "a1", and raise its count from 3 to 4.
  phone.api.succeed(kListPath, page({row(comment("b")), answered}));
  phone.api.succeed(kPublishPath, comment("new"));
  phone.drag({180, 200}, {180, 700});
  EXPECT_THAT(comments(), ElementsAre("评论b", "评论a", "评论new", "评论a1"));
  EXPECT_THAT(phone.texts(), ::testing::IsSupersetOf({"展开4条回复", "501"}));
  EXPECT_THAT(phone.analytics.uploaded("vexa_detail_api_comment"),
              ElementsAre(Map{{"publish_type", "reply"}, {"remote_id", "暂时不给"}, {"feed_id", "p1"}}));
}

TEST_F(Comments, CannotBeWrittenOnAHostWithoutThePanel) {
  phone.host().facilities.withdraw(CommentInput::kName);
  show(post(), {row(comment("a"))});
  phone.tap("/comment.png");
  phone.tap("评论a");
  // Two taps, on the icon and on a comment, bring a single toast and no focused field.
  EXPECT_THAT(phone.toasts(), ElementsAre("评论不可用，请更新最新版app"));
  EXPECT_FALSE(phone.host().screen.focusedField());
}

// The parameter is a function, so the device is made when a test is built and not while the suites
// are registered.
class CommentPanelOn : public DetailPageTest, public ::testing::WithParamInterface<Device (*)()> {
 protected:
  CommentPanelOn() : DetailPageTest(GetParam()()) {}
};

TEST_P(CommentPanelOn, StandsAboveTheKeyboardUntilATouchAboveItClosesIt) {
  show(post());
  const double keyboardTop = phone.host().device.screenHeight - phone.host().device.keyboardHeight;
  phone.tap("/comment.png");
  EXPECT_LE(phone.frameOf("说点什么…").bottom(), keyboardTop);

  // The touch closes the panel and must not reach the like button under it. Only the next tap
  // sends a like.
  phone.tap("unlike.png");
  EXPECT_GT(phone.frameOf("说点什么…").y, keyboardTop);
  EXPECT_THAT(phone.api.sent(kLikePath), IsEmpty());
  phone.tap("unlike.png");
  EXPECT_THAT(phone.api.sent(kLikePath), SizeIs(1));
}
// The names go by position, so they must keep the order of the values: index 0 is iOS.
INSTANTIATE_TEST_SUITE_P(BothPlatforms, CommentPanelOn, ::testing::Values(&Device::ios, &Device::android),
                         [](const auto& run) { return run.index == 0 ? "Ios" : "Android"; });

}  // namespace
}  // namespace vexa::test
