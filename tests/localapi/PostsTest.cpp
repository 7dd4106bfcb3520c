/*
 * Tests the life of a post over HTTP: uploading and stylising a picture, publishing it, then
 * listing, commenting, liking and deleting. The helpers of the fixture wrap the requests that
 * recur, and each test starts from the same seeded posts and users in a folder of its own. User
 * 10001, given by known(), owns the posts, and other users are brought in to check rights,
 * notifications and counts. Paging tests write between two pages, since that is when a plain
 * offset would go wrong.
 */
#include <QImage>
#include <thread>

#include "ServedWorld.h"
#include "host/value/Json.h"
#include "localapi/art/Drawing.h"

namespace vexa::localapi {
namespace {

using namespace testing;

class Posts : public ServedWorld {
 protected:
  static Map publication(const Value& picture) {
    // The content travels as JSON text inside the JSON of the request, so it is serialised here
    // once and again with the other parameters.
    const Array content{Map{{"type", "TEXT"}, {"value", "你好"}}, Map{{"type", "PIC"}, {"value", picture}}};
    return {{"content", toJson(content)}, {"sname", "断桥残雪"}};
  }

  Value uploadSample(int number) {
    // Takes the sample from the server itself and sends it back as a user's own picture. The
    // result holds its filename, width and height.
    const auto photo = visitor().get(fmt::format("/samples/photo/{}.jpg", number)).body;
    return known().upload("upload/feedImage", photo)["data"];
  }

  static Value contentOf(const Client& client, const Value& post) {
    // Asked as a given client, because fields such as "liked" depend on who looks.
    return client.data("feed/profile/index", {{"postId", post}})["source"]["contentData"];
  }

  static Value newestThread(const Client& client, const Value& post) {
    // The post must have a comment, as the first item is taken unchecked.
    return client.data("feed/comment/list", {{"postId", post}})["lists"].array()[0];
  }
};

TEST_F(Posts, APhotoIsStylisedPublishedAndStillThereAfterARestart) {
  const auto upload = uploadSample(3);
  EXPECT_EQ(upload["width"].number() / upload["height"].number(), 4.0 / 3);
  // An upload alone cannot be published; only the result of a stylising job can, as the
  // publication below shows.
  EXPECT_NE(known().code("feed/publish/send", publication(upload["filename"])), 0) << "not stylised";

  const auto result = known().stylise(upload["filename"], "vexa_feed_img")["data"];
  // The stylised picture must differ from the plain upload, so a job that merely copied its input
  // would fail here.
  EXPECT_FALSE(visitor().get(result["imgUrl"].text()).body ==
               visitor().get("/pictures/" + upload["filename"].text() + "_L.jpg").body);
  EXPECT_NE(user("10002").code("shell/result", {{"guid", result["orgGuid"]}}), 0) << "another user's job";
  EXPECT_NE(user("10002").code("feed/publish/send", publication(result["resultGuid"])), 0);
  const auto id = known().data("feed/publish/send", publication(result["resultGuid"]))["post"]["postId"];

  // The clients made before this belong to the old server, so known() is called anew below to open
  // a session on the new one.
  restart();
  const auto list = known().data("feed/myLists")["lists"].array();
  EXPECT_EQ(list[0]["theme"], 3);
  // The first entry of the list is the one with a theme, so the new post is the second.
  const auto& post = list[1]["source"];
  EXPECT_EQ(post["id"], id);
  EXPECT_EQ(post["ratio"], 4.0 / 3);
  EXPECT_EQ(post["contentData"]["content"], "你好");
  EXPECT_EQ(post["contentData"]["locationDesc"], "断桥残雪");
  EXPECT_EQ(visitor().get(post["contentData"]["cover"].text()).status, 200);
}

TEST_F(Posts, OnlyTheDarkSampleFailsToStyliseAndOnlyOnce) {
  const auto me = known();
  // Samples can be stylised by their id, without being uploaded first.
  for (int n = 1; n < 12; ++n)
    EXPECT_EQ(me.stylise(fmt::format("photo-{}", n), "vexa_feed_img")["ec"], 0) << n;
  EXPECT_EQ(me.stylise(uploadSample(12)["filename"], "vexa_feed_img")["errcode"], 10002);
  // The same picture is uploaded again and now succeeds, so the failure is not tied to the content
  // of the picture alone. Creating the job succeeds both times; the failure shows only when its
  // result is polled.
  EXPECT_EQ(me.stylise(uploadSample(12)["filename"], "vexa_feed_img")["ec"], 0);
}

TEST_F(Posts, UploadsTakePicturesOfALimitedSizeOnly) {
  const auto me = known();
  const auto photo = visitor().get("/samples/photo/1.jpg").body;
  // In order: no picture at all, a JPEG cut off after 40 bytes, a good JPEG padded by 10 MiB to
  // exceed the size limit, and a vector picture.
  const std::string refused[] = {"plain text", photo.substr(0, 40), photo + std::string(10 << 20, ' '),
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"};
  for (const auto& bytes : refused) EXPECT_EQ(me.upload("upload/feedImage", bytes)["ec"], 40000);
  // A request that carries no file gets the same code as a bad one.
  EXPECT_EQ(me.code("upload/feedImage"), 40000);
  // This has to be checked before the good uploads below. A refused upload must not even create
  // the folder.
  EXPECT_FALSE(exists(folder / "server/uploads"));

  for (const QSize size : {QSize(1, 1), {3000, 1}, {1, 3000}}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto upload = me.upload("upload/feedImage", encode(image, "png"))["data"];
    // Extreme shapes are scaled down without losing a side: 3000 by 1 may come out as 1200 by 1 at
    // most, and must still be a picture that can be stylised.
    EXPECT_LE(upload["width"].whole() * upload["height"].whole(), 1200);
    const auto result = me.stylise(upload["filename"], "vexa_feed_img")["data"];
    EXPECT_EQ(visitor().get(result["imgUrl"].text()).status, 200);
  }
}

TEST_F(Posts, APictureBeingDecodedHoldsUpNoOtherRequest) {
  // About as large as the decoder takes, so that decoding it takes a while.
  QImage large(5600, 5600, QImage::Format_RGB32);
  for (int y = 0; y < large.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(large.scanLine(y));
    // Dividing by 22 keeps the colours in range, as 5599 / 22 is 254. The pattern gives the
    // encoder some detail while the file stays below the upload limit.
    for (int x = 0; x < large.width(); ++x) row[x] = qRgb(x / 22, y / 22, (x ^ y) & 0xff);
  }
  const auto bytes = encode(large, "jpg");
  // A larger file would be refused for its size, and the test would then measure no decoding.
  ASSERT_LT(bytes.size(), 10u << 20);

  const auto me = known();
  const auto beside = askBeside(me, [&] { return me.upload("upload/feedImage", bytes); });
  ASSERT_EQ(beside.answer["ec"], 0) << beside.answer;
  // Requests that were sent in the second half of the upload's time, when its picture was being decoded,
  // and answered before it. Taking turns with the upload, at most the first of them would be.
  const auto midway = beside.began + (beside.ended - beside.began) / 2;
  // For an upload that runs from 0 to 2 s, a request asked at 1.2 s and answered at 1.3 s counts,
  // but not one answered at 2.1 s.
  const auto quick = std::ranges::count_if(
      beside.others, [&](const auto& other) { return other.first >= midway && other.second < beside.ended; });
  EXPECT_GE(quick, 3) << beside.others.size() << " requests while the upload took " << beside.seconds()
                      << " s";
}

TEST_F(Posts, DeletingAPostBetweenTwoPagesSkipsNone) {
  const auto me = known();
  const auto first = me.data("feed/myLists", {{"index", "0"}, {"count", "20"}, {"untilTime", ""}});
  // "remain" is a flag and not a count: it is 1 here although four posts follow.
  EXPECT_EQ(first["remain"], 1);
  me.data("feed/delete", {{"postId", "20198"}});
  const auto second = me.data("feed/myLists", {{"index", first["next"]}, {"untilTime", first["untilTime"]}});
  // The deleted post lies before the second page. An index applied to the shortened list would
  // begin one post too far on and skip 20179.
  EXPECT_THAT(column(second["lists"], {"source", "id"}), ElementsAre("20179", "20178", "20177", "20176"));
  EXPECT_EQ(second["remain"], 0);
}

TEST_F(Posts, WritingBetweenPagesRepeatsNoCommentAndNoReply) {
  const auto me = known();
  const auto first = me.data("feed/comment/list", {{"postId", "20199"}, {"index", 0}, {"count", 20}});
  // New comments come first, so this one pushes the others down by one place. With a plain offset
  // of 20, the last comment of the first page would come again.
  me.data("feed/comment/publish", {{"postId", "20199"}, {"content", "插一句"}});
  const auto second =
      me.data("feed/comment/list", {{"postId", "20199"}, {"index", first["next"]}, {"count", 20}});
  auto ids = column(first["lists"], {"parentComment", "commentId"});
  std::ranges::copy(column(second["lists"], {"parentComment", "commentId"}), std::back_inserter(ids));
  EXPECT_THAT(ids, AllOf(SizeIs(24), Truly(allDifferent)));
  EXPECT_EQ(second["remain"], 0);

  const auto thread = first["lists"].array()[0];
  const auto parent = thread["parentComment"]["commentId"];
  // The list of comments already carries the first replies of each thread, so the paging continues
  // from their number.
  auto replies = column(thread["childrenComment"], {"commentId"});
  // Null for the first page; after that each page hands its own time on to the next, which keeps
  // replies written later out of the count.
  Value until;
  for (const int remain : {1, 0}) {
    const auto page =
        me.data("feed/comment/detail",
                {{"commentId", parent}, {"index", replies.size()}, {"count", 12}, {"untilTime", until}});
    EXPECT_EQ(page["remain"], remain);
    until = page["untilTime"];
    std::ranges::copy(column(page["lists"], {"commentId"}), std::back_inserter(replies));
    // Written after each page, so one new reply falls between the two pages.
    user("10002").data("feed/comment/publish", {{"replyCommentId", parent}, {"content", "我也来"}});
  }
  // The expected count was read before the new replies were written, so these must not appear
  // among the pages.
  EXPECT_THAT(replies, AllOf(SizeIs(thread["childrenCommentCount"].whole()), Truly(allDifferent)));
}

TEST_F(Posts, AReplyToAReplyJoinsTheThreadAndGoesWithIt) {
  const auto write = [&](const char* author, const char* key, const Value& target) {
    return user(author).data("feed/comment/publish", {{key, target}, {"content", "嗯"}})["commentId"];
  };
  const auto comment = write("10002", "postId", "20198");
  // The inner write runs first: 10005 answers the comment, then 10003 answers that reply.
  write("10003", "replyCommentId", write("10005", "replyCommentId", comment));
  // The content is a full-width and an ordinary space, which counts as empty.
  EXPECT_NE(known().code("feed/comment/publish", {{"postId", "20198"}, {"content", "　 "}}), 0);

  const auto thread = newestThread(known(), "20198");
  EXPECT_THAT(column(thread["childrenComment"], {"toName"}), ElementsAre("周一川", "苏念"));
  // The comment and its two replies make 3.
  EXPECT_EQ(contentOf(known(), "20198")["commentCount"], 3);
  // The one notice is for the reply that 10003 wrote to 10005.
  EXPECT_THAT(column(user("10005").data("notify/interactive/list")["list"], {"type"}),
              ElementsAre("comment_comment"));

  user("10002").data("feed/comment/delete", {{"commentId", comment}});
  EXPECT_EQ(contentOf(known(), "20198")["commentCount"], 0);
  // Deleting the comment takes its replies along, and with them the notice about one of them.
  EXPECT_EQ(user("10005").data("notify/interactive/list")["list"], Array());
}

TEST_F(Posts, OnlyAuthorsDeleteAndAPostsAuthorAlsoItsComments) {
  const Map comment{{"commentId", newestThread(known(), "20199")["parentComment"]["commentId"]}};
  const Map post{{"postId", "20199"}};
  // 10005 wrote neither the post nor the comment. The refusals are asked first, while both still
  // exist.
  EXPECT_EQ(user("10005").code("feed/comment/delete", comment), 40003);
  EXPECT_EQ(user("10005").code("feed/delete", post), 40003);
  EXPECT_EQ(known().code("feed/comment/delete", comment), 0);
  EXPECT_EQ(known().code("feed/delete", post), 0);
  EXPECT_EQ(known().post("feed/profile/index", post)["errcode"], 40002);
}

TEST_F(Posts, ALikeCountsOnceForEachUser) {
  const auto me = known();
  const auto act = [&](const Value& id, const char* action) {
    return me.data("feed/like", {{"contentId", id}, {"action", action}})["likeCount"].whole();
  };
  const auto likes = contentOf(me, "20299")["likeCount"].whole();
  // Liked twice on purpose: the second like must leave the count at one more than before.
  act("20299", "LIKE_POST");
  EXPECT_EQ(act("20299", "LIKE_POST"), likes + 1);
  EXPECT_EQ(contentOf(me, "20299")["liked"], 1);
  // The count is shared, but "liked" is answered for each user separately.
  EXPECT_EQ(contentOf(user("10030"), "20299")["liked"], 0);
  EXPECT_EQ(act("20299", "CANCEL_LIKE_POST"), likes);

  const auto comment = newestThread(me, "20199")["parentComment"];
  EXPECT_EQ(act(comment["commentId"], "LIKE_COMMENT"), comment["likeCount"].whole() + 1);
  EXPECT_EQ(newestThread(me, "20199")["parentComment"]["liked"], 1);
  EXPECT_EQ(act(comment["commentId"], "CANCEL_LIKE_COMMENT"), comment["likeCount"].whole());
}

TEST_F(Posts, CommentsFromManyConnectionsAtOnceAllArrive) {
  {
    // The threads are joined at the end of this scope, so every write is answered before the count
    // is read.
    std::vector<std::jthread> writers;
    for (int n = 0; n < 8; ++n) {
      writers.emplace_back([client = known()] {
        for (int i = 0; i < 5; ++i)
          client.data("feed/comment/publish", {{"postId", "20198"}, {"content", "一起"}});
      });
    }
  }
  // Eight writers with five comments each make 40, as the post starts with none. A lost update
  // would give fewer.
  EXPECT_EQ(contentOf(known(), "20198")["commentCount"], 40);
}

}  // namespace
}  // namespace vexa::localapi
