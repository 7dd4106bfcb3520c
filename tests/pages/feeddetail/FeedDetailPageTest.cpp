/*
 * Drives the post page on a simulated phone by answering its two requests by hand: one for the
 * post, one for the comment list. The page sends both on opening and the answers may come in
 * either order, so many tests turn on which comes first, and on what is drawn, sent or recorded in
 * between. The fixture builds the answers, and its post is low enough to leave room for comments.
 * A list answer with remain above zero makes the page ask for the next one by itself while the
 * list is short, which is why several tests answer again without scrolling.
 */
#include "DetailPageTest.h"

namespace vexa::test {
namespace {

using PostDetail = DetailPageTest;

// The view can be recorded in full once the post has arrived, since remote_id is the author named
// in that answer. The page field repeats the source parameter of the address.
TEST_F(PostDetail, AsksForThePostAndItsCommentsTogetherAndRecordsTheView) {
  phone.open("feeddetail/FeedDetailPage.lua?postId=p1&source=notice");
  EXPECT_EQ(phone.api.sent(kPostPath).at(0).url, "https://ext.test/vexa/feed/profile/index");
  EXPECT_EQ(phone.api.last(kPostPath)["postId"], "p1");
  EXPECT_TRUE(phone.api.last(kPostPath)["lat"].isText());
  EXPECT_EQ(phone.api.last(kListPath)["index"], 0);
  EXPECT_EQ(phone.api.last(kListPath)["count"], 20);

  phone.api.succeed(kPostPath, post());
  EXPECT_TRUE(phone.sees("正在载入..."));
  EXPECT_THAT(phone.analytics.uploaded("vexa_detail_pv"),
              ElementsAre(Map{{"remote_id", "2"}, {"feed_id", "p1"}, {"page", "notice"}}));

  // An empty first page shows the invitation to comment instead of the end row, so the two texts
  // exclude each other here.
  phone.api.succeed(kListPath, page({}));
  EXPECT_TRUE(phone.sees("快去抢沙发吧"));
  EXPECT_FALSE(phone.sees("没有更多评论了"));
}

// Comments that arrive before the post are held back. Although remain is 1, no further page is
// requested until the post is there; its arrival both shows the held row and asks for index 37.
TEST_F(PostDetail, PagesOnOnceThePostIsThereAndEndsWithTheEndRow) {
  open();
  phone.api.succeed(kListPath, page({row(comment("a"))}, 1, 37));
  phone.wait(1);
  EXPECT_THAT(comments(), IsEmpty());
  EXPECT_EQ(phone.api.waiting(kListPath), 0);

  phone.api.succeed(kPostPath, post());
  EXPECT_EQ(phone.api.last(kListPath)["index"], 37);
  phone.api.succeed(kListPath, page({row(comment("b"))}));
  EXPECT_THAT(comments(), ElementsAre("评论a", "评论b"));
  EXPECT_TRUE(phone.sees("没有更多评论了"));
  // The last answer had remain 0, so scrolling further must send nothing.
  phone.drag({180, 600}, {180, 300});
  EXPECT_EQ(phone.api.waiting(kListPath), 0);
}

TEST_F(PostDetail, SendsBackTheNextPageMarkExactlyAsTheServerGaveIt) {
  open();
  phone.api.succeed(kPostPath, post());
  // The mark is opaque to the page: an object, an array and plain text, with empty containers
  // nested inside, must all come back unchanged. Each answer has remain 1, so it triggers the
  // request that the next turn of the loop answers.
  const Value marks[] = {json(R"({"at": 20, "after": [{"id": "c9"}, []]})"), json("[20, {}]"), "c20"};
  for (const auto& mark : marks) {
    phone.api.succeed(kListPath, Map{{"lists", Array{row(comment("a"))}}, {"remain", 1}, {"next", mark}});
    EXPECT_EQ(phone.api.last(kListPath)["index"], mark) << mark;
  }
}

// A failed follow-up page is silent and leaves the loaded rows alone. The page does not retry by
// itself; the next drag sends the request again.
TEST_F(PostDetail, KeepsItsRowsAndAsksAgainAfterAFailedPage) {
  open();
  phone.api.succeed(kPostPath, post());
  phone.api.succeed(kListPath, page({row(comment("a"))}, 1, 37));
  phone.api.fail(kListPath, "忙");
  EXPECT_THAT(phone.toasts(), IsEmpty());
  EXPECT_THAT(comments(), ElementsAre("评论a"));
  phone.drag({180, 600}, {180, 300});
  EXPECT_EQ(phone.api.waiting(kListPath), 1);
}

TEST_F(PostDetail, DropsAPageThatArrivesAfterARefreshBegan) {
  open();
  phone.api.succeed(kPostPath, post());
  phone.api.succeed(kListPath, page({row(comment("a"))}, 1, 37));
  provokeRefresh();
  // Two requests are waiting by now: the one for index 37 and the refresh. The 1 answers the
  // refresh first, so the older page arrives when the list it belonged to has been replaced.
  phone.api.succeed(kListPath, page({row(comment("new"))}), 1);
  phone.api.succeed(kListPath, page({row(comment("late"))}));
  EXPECT_THAT(comments(), ElementsAre("评论new"));
}

TEST_F(PostDetail, OffersToReloadCommentsThatFailed) {
  open();
  phone.api.succeed(kPostPath, post());
  phone.api.disconnect(kListPath);
  EXPECT_TRUE(phone.sees("网络好像有点问题"));
  phone.touch("点击重新加载");
  // The loading text appears at once, but the request follows a moment later, within the quarter
  // of a second waited below.
  EXPECT_TRUE(phone.sees("正在载入..."));
  EXPECT_EQ(phone.api.waiting(kListPath), 0);
  phone.wait(0.25);
  phone.api.succeed(kListPath, page({row(comment("a"))}));
  EXPECT_THAT(comments(), ElementsAre("评论a"));
}

// The list answered before the post failed, and the retry asks for both again. Comment "a"
// therefore arrives twice, and the held first copy must not be added to the second.
TEST_F(PostDetail, ShowsEachCommentOnceAfterThePostIsRetried) {
  open();
  phone.api.succeed(kListPath, page({row(comment("a"))}));
  phone.api.fail(kPostPath, "忙");
  EXPECT_THAT(phone.toasts(), ElementsAre("忙"));
  phone.wait(3);
  phone.tap("重新加载");
  phone.api.succeed(kPostPath, post());
  phone.api.succeed(kListPath, page({row(comment("a"))}));
  EXPECT_FALSE(phone.sees("网络连接失败"));
  EXPECT_THAT(comments(), ElementsAre("评论a"));
}

TEST_F(PostDetail, ClosesASecondAfterHearingThatThePostIsGone) {
  open();
  // Code 40002 makes the page close itself instead of offering a reload. It is still open after
  // 0.9 seconds and gone after 1.5.
  phone.api.fail(kPostPath, "动态已删除", 40002);
  phone.wait(0.9);
  EXPECT_TRUE(isOpen());
  EXPECT_FALSE(phone.sees("重新加载"));
  phone.wait(0.6);
  EXPECT_FALSE(isOpen());
}

// The host's message may name the post by feedId or by the id inside source, and its numbers may
// be texts. A message that comes before the post, or names another post, leaves the like state
// alone. The comment count equals the post's 70, so no refresh follows and the list is requested
// once.
TEST_F(PostDetail, TakesTheHostsCountsForItsOwnPostOnly) {
  const auto detailBack = [&](const Map& id) {
    const Map param{{"isLike", "1"}, {"likeCount", "7"}, {"commentCount", 70}};
    phone.post("Feed_List_To_Lua", Map{{"action", "detailBack"}, {"param", param.putAll(id)}});
  };
  open();
  detailBack({{"feedId", "p1"}});
  phone.api.succeed(kPostPath, post());
  detailBack({{"feedId", "p2"}});
  // The slash is needed, because "like.png" alone also matches the end of "unlike.png".
  EXPECT_FALSE(phone.seesImage("/like.png"));

  detailBack({{"source", Map{{"id", "p1"}}}});
  EXPECT_TRUE(phone.seesImage("/like.png"));
  EXPECT_THAT(phone.texts(), Contains("7"));
  EXPECT_THAT(phone.api.sent(kListPath), SizeIs(1));
}

TEST_F(PostDetail, LeadsToTheAuthorAndOnceASecondToTheChat) {
  show(post());
  EXPECT_TRUE(phone.seesImage("gender_f.png"));
  // Drops the jumps noted so far, so that the comparison below covers just the three taps.
  phone.gotos();
  phone.tap("用户2");
  phone.tap("私聊");
  // A second tap within the same second is swallowed: one jump and one record are expected for the
  // chat.
  phone.tap("私聊");
  EXPECT_THAT(phone.gotos(), ElementsAre(::testing::Field(&Goto::action, "profile_2"),
                                         ::testing::Field(&Goto::action, "chat")));
  const Map ids{{"remote_id", "2"}, {"feed_id", "p1"}};
  EXPECT_THAT(phone.analytics.uploaded("vexa_detail_click_profile"), ElementsAre(ids));
  EXPECT_THAT(phone.analytics.uploaded("vexa_detail_click_chat"), ElementsAre(ids));

  phone.tap("nav_back.png");
  EXPECT_FALSE(isOpen());
  // The signed-in user is "1", so this is the user's own post and there is nobody to chat with.
  show(post({}, {{"userInfo", user("1")}}));
  EXPECT_FALSE(phone.sees("私聊"));
}

TEST_F(PostDetail, MarksAnAuthorWhoIsOnline) {
  for (const Value& status : {Value(1), Value(0), Value()}) {
    show(post({}, {{"onlineStatus", status}}));
    // The dot is the last child beside the avatar. It exists in each case and is merely hidden
    // unless the status is 1.
    const auto dot = phone.viewOf("face2.jpg")->superview()->children().back().view;
    EXPECT_EQ(dot->isShown(), status == 1) << status;
    phone.back();
  }
}

TEST_F(PostDetail, ShowsTheAuthorAndTheCommentsOfAPostWithoutContent) {
  const Map bare = post();
  // The removal goes through a const name because a Map refers to shared content; the post handed
  // to show() has lost its contentData.
  bare["source"].map().remove("contentData");
  // The text row and the row without a parent comment are skipped, and neither may cost the valid
  // row its place.
  show(bare, {row(comment("a")), "junk", Map{{"childrenComment", Array{7}}}});
  EXPECT_FALSE(phone.seesImage(kMoreButton));
  EXPECT_TRUE(phone.sees("用户2"));
  EXPECT_THAT(comments(), ElementsAre("评论a"));
}

TEST_F(PostDetail, SizesThePictureByARatioAboveZero) {
  // The ratio is width over height at a width of 369, so 0.75 gives 369 / 0.75 = 492. A text, zero
  // or a negative number counts as 1. The tiny ratio would give an endless picture, so the height
  // stops at 20 times the width, 7380.
  const std::pair<Value, double> cases[] = {{0.75, 492}, {"wide", 369}, {0, 369}, {-2, 369}, {1e-320, 7380}};
  for (const auto& [ratio, height] : cases) {
    show(post({}, {{"ratio", ratio}}));
    EXPECT_EQ(phone.viewOf("hills.jpg")->frame().size(), (Size{369, height})) << ratio;
    phone.back();
  }
}

TEST_F(PostDetail, FoldsALongTextUntilItIsTapped) {
  // The pieces try a character of several bytes, bare line breaks and a byte that is not valid
  // UTF-8. Folding must limit lines as well as characters, and the full text must return on the
  // tap.
  for (const std::string_view piece : {"山", "\n", "a\xff"}) {
    std::string text = "开头";
    for (int i = 0; i < 300; ++i) text += piece;
    show(post({{"content", text + "结尾"}}));
    EXPECT_TRUE(phone.sees("...全文"));
    EXPECT_LE(phone.viewOf("全文")->frame().height, 75);
    phone.tap("全文");
    EXPECT_FALSE(phone.sees("全文"));
    EXPECT_TRUE(phone.sees("结尾"));
    phone.back();
  }
  show(post({{"content", "一\n二\n三"}}));
  EXPECT_FALSE(phone.sees("全文"));
}

TEST_F(PostDetail, ShortensTheCommentCountAndKeepsItClearOfTheLikes) {
  // Each case holds the likes, the distance from the like icon to the comment icon, the comment
  // count and its text. The distance grows by 10 just past 10,000 and again past 1,000,000. A
  // count of 0 shows the word for comment, 1,234 is cut to 1.23k, and 12,345 counts in ten
  // thousands as 1.23w.
  const std::tuple<int, double, int, std::string> cases[] = {
      {10'000, 82, 0, "评论"}, {10'001, 92, 1'234, "1.23k"}, {1'000'001, 102, 12'345, "1.23w"}};
  for (const auto& [likes, left, count, text] : cases) {
    show(post({{"likeCount", likes}, {"commentCount", count}}));
    EXPECT_THAT(phone.texts(), Contains(text));
    EXPECT_EQ(phone.frameOf("/comment.png").x - phone.frameOf("unlike.png").x, left);
    phone.back();
  }
}

// The like is counted locally, from 4 to 5, before the server answers, and a refusal neither takes
// it back nor shows a toast. Tapping the number works like tapping the icon, so the second tap
// cancels the like and returns to 4.
TEST_F(PostDetail, LikesAtOnceWhateverTheServerSays) {
  show(post({{"likeCount", 4}}));
  phone.tap("unlike.png");
  EXPECT_EQ(phone.api.last(kLikePath)["action"], "LIKE_POST");
  EXPECT_EQ(phone.api.last(kLikePath)["contentId"], "content1");
  EXPECT_TRUE(phone.seesImage("f_like.svga"));
  phone.api.fail(kLikePath, "忙");
  EXPECT_THAT(phone.toasts(), IsEmpty());

  phone.tap("5");
  phone.wait(2);
  EXPECT_EQ(phone.api.last(kLikePath)["action"], "CANCEL_LIKE_POST");
  EXPECT_THAT(phone.texts(), Contains("4"));
  EXPECT_TRUE(phone.seesImage("unlike.png"));
  EXPECT_EQ(phone.analytics.uploaded("vexa_detail_click_like").at(0),
            (Map{{"remote_id", "2"}, {"feed_id", "p1"}, {"type", "feed"}}));
}

}  // namespace
}  // namespace vexa::test
