/*
 * Covers the sheets that the detail page opens from its more button, from a held comment and from
 * a held picture. Through them the tests delete comments and posts, report a post and save a
 * picture. Requests are answered by hand, which lets the list change between a deletion and its
 * answer. The comment counts checked start from the 70 of the default post. The last tests deal
 * with how a sheet appears and closes.
 */
#include "DetailPageTest.h"
#include "host/services/Album.h"

namespace vexa::test {
namespace {

constexpr auto kDeleteCommentPath = "/vexa/feed/comment/delete";
constexpr auto kDeletePostPath = "/vexa/feed/delete";

class DetailSheets : public DetailPageTest {
 protected:
  // Goes the whole way to the request: hold, entry, confirmation. The answer is left to the
  // caller.
  void askToDelete(std::string_view text) {
    phone.hold(text);
    phone.tap("删除这条评论");
    phone.tap("删除");
  }
};

TEST_F(DetailSheets, DeleteACommentByItsIdWhenTheRowsHaveShifted) {
  show(post(), {row(comment("mine", "1"))});
  askToDelete("评论mine");
  EXPECT_EQ(phone.api.last(kDeleteCommentPath)["commentId"], "mine");
  phone.tap("/comment.png");
  send("好");
  // The new comment goes in above "mine" while the deletion waits. A deletion by position would
  // now remove the new one.
  phone.api.succeed(kPublishPath, comment("new", "1"));
  phone.api.succeed(kDeleteCommentPath);
  EXPECT_THAT(comments(), ElementsAre("评论new"));
  // One comment added and one deleted bring the count back to 70.
  EXPECT_THAT(phone.texts(), Contains("70"));

  askToDelete("评论new");
  phone.api.succeed(kDeleteCommentPath);
  // With the last comment gone, the empty text replaces the line that ends the list.
  EXPECT_TRUE(phone.sees("暂无评论"));
  EXPECT_FALSE(phone.sees("没有更多评论了"));
}

TEST_F(DetailSheets, LetThePostsAuthorDeleteAnybodysReply) {
  // The post belongs to user 1, the reply does not; being the post's author is enough to delete
  // it.
  show(post({}, {{"userInfo", user("1")}}), {row(comment("a"), {comment("a1"), comment("a2")}, 5)});
  askToDelete("评论a1");
  phone.api.fail(kDeleteCommentPath, "忙");
  EXPECT_THAT(phone.toasts(), ElementsAre("忙"));
  askToDelete("评论a1");
  phone.api.succeed(kDeleteCommentPath);
  EXPECT_THAT(comments(), ElementsAre("评论a", "评论a2"));
  // One reply less takes 5 down to 4 and the total from 70 to 69. The failed try before has
  // changed neither.
  EXPECT_THAT(phone.texts(), ::testing::IsSupersetOf({"展开4条回复", "69"}));
}

TEST_F(DetailSheets, TakeADeletedCommentsRepliesOffTheCountToo) {
  show(post(), {row(comment("mine", "1"), {comment("a1")}, 5), row(comment("b"))});
  askToDelete("评论mine");
  phone.api.succeed(kDeleteCommentPath);
  EXPECT_THAT(comments(), ElementsAre("评论b"));
  // The comment goes with all five of its replies, though only one was shown: 70 - 1 - 5 = 64.
  EXPECT_THAT(phone.texts(), Contains("64"));
}

TEST_F(DetailSheets, DeleteTheOwnPostOnlyOnceConfirmedAndThenCloseThePage) {
  show(post({}, {{"userInfo", user("1")}}));
  for (const auto* choice : {"取消", "删除"}) {
    // On the second round this shows that 取消 has sent nothing.
    EXPECT_THAT(phone.api.sent(kDeletePostPath), IsEmpty());
    phone.tap(kMoreButton);
    phone.tap("删除这条动态");
    EXPECT_TRUE(phone.sees("确认删除瞬间吗？"));
    phone.tap(choice);
    EXPECT_FALSE(phone.sees("删除这条动态"));
  }
  EXPECT_EQ(phone.api.last(kDeletePostPath)["postId"], "p1");
  phone.api.succeed(kDeletePostPath);
  EXPECT_THAT(phone.toasts(), ElementsAre("删除成功"));
  const auto events = phone.events();
  ASSERT_THAT(events, ElementsAre(IsEvent("DELETE_FEED", Map{{"feedId", "p1"}})));
  EXPECT_EQ(events[0].envelope["dst_l_evn"], "native|lua|zq");
  // The page stays open for at least 0.9 seconds after the answer and is gone after 1.5.
  phone.wait(0.9);
  EXPECT_TRUE(isOpen());
  phone.wait(0.6);
  EXPECT_FALSE(isOpen());
}

TEST_F(DetailSheets, ReportThePostByItsEncodedIdFromThePostAndFromAComment) {
  // The id decodes to "p1&scene=x". It must be encoded again in the report address, or its tail
  // would become a parameter of its own.
  phone.open("feeddetail/FeedDetailPage.lua?postId=p1%26scene%3Dx");
  phone.api.succeed(kPostPath, post());
  phone.api.succeed(kListPath, page({row(comment("a"))}));
  // Drops earlier page changes, so that just the two reports are counted below.
  phone.gotos();
  phone.tap(kMoreButton);
  phone.tap("举报");
  phone.hold("评论a");
  phone.tap("举报");

  const auto gotos = phone.gotos();
  ASSERT_THAT(gotos, SizeIs(2));
  for (const auto& opened : gotos) {
    EXPECT_EQ(opened.action, "open_zq_web");
    EXPECT_EQ(
        opened.parameters["url"].text(),
        phone.host().settings.pageHost +
            "/fep/quarn/vexa_app/zq/report/index.html?_bid=1003697&_wk=1&scene=feed&feedId=p1%26scene%3Dx");
  }
  EXPECT_FALSE(phone.sees("举报"));
}

TEST_F(DetailSheets, SaveThePictureWhereTheHostHasAnAlbum) {
  struct RecordingAlbum : Album {
    std::vector<std::string> saved;
    void savePicture(const std::string& address) override { saved.push_back(address); }
    void saveVideo(const std::string&) override {}
  };
  show(post());
  phone.hold("hills.jpg");
  EXPECT_FALSE(phone.sees("保存图片"));

  // The album is offered after the page has opened, so the page has to look for it at each hold.
  const auto album = phone.host().facilities.offer(std::make_shared<RecordingAlbum>());
  phone.hold("hills.jpg");
  phone.tap("保存图片");
  EXPECT_THAT(album->saved, ElementsAre("https://pictures.test/hills.jpg"));
  EXPECT_FALSE(phone.sees("保存图片"));
}

TEST_F(DetailSheets, SlideInAndCloseOnATapAboveThem) {
  show(post());
  phone.touch(kMoreButton);
  EXPECT_FALSE(phone.sees("举报"));
  // The sheet is not yet visible right after the touch, but it is a quarter of a second later.
  phone.wait(0.25);
  EXPECT_TRUE(phone.sees("举报"));
  phone.tap("180,300");
  EXPECT_FALSE(phone.sees("举报"));
}

class DetailSheetsOnALowAndroid : public DetailPageTest {
 protected:
  // On this device, unlike in the test above, the sheet is visible right after the touch, without
  // a wait.
  DetailSheetsOnALowAndroid() : DetailPageTest({.platform = Platform::Android, .screenHeight = 590}) {}
};

TEST_F(DetailSheetsOnALowAndroid, StandThereAtOnce) {
  show(post());
  phone.touch(kMoreButton);
  EXPECT_TRUE(phone.sees("举报"));
}

}  // namespace
}  // namespace vexa::test
