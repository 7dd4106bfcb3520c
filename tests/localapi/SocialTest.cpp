/*
 * Drives the social endpoints of the local API as several users and checks what each side of a
 * relation sees afterwards in lists, counters, notices, posts and cards. A test acts through one
 * client and reads the effect back through other endpoints, often as the other user, so that both
 * sides are held to the same state. The expected names and counts that no test creates depend on
 * the data the world starts with, and change with it.
 */
#include "ServedWorld.h"

namespace vexa::localapi {
namespace {

using namespace testing;

class Social : public ServedWorld {
 protected:
  // Every row of a list that pages by "start".
  static Array allRows(const Client& client, const std::string& path, int count) {
    Array rows;
    for (bool more = true; more;) {
      // The next start is the number of rows gathered so far, so a short page neither skips nor
      // repeats a row: pages of 10, 10 and 3 rows are asked for at 0, 10 and 20.
      const auto page = client.data(path, {{"start", std::to_string(rows.size())}, {"count", count}});
      // An empty page ends the loop even if "remain" is 1, since start would not move on and the
      // same page would be asked for again without end.
      more = page["remain"] == 1 && !page["list"].array().empty();
      for (const auto& row : page["list"].array()) rows.add(row);
    }
    return rows;
  }

  static Array notices(const Client& client) { return allRows(client, "notify/interactive/list", 40); }
};

TEST_F(Social, RelationListsPageThroughWhatTheCountersCount) {
  const auto me = known();
  const std::pair<const char*, const char*> lists[] = {{"relation/fansList", "fanCountDesc"},
                                                       {"relation/followingList", "followCountDesc"},
                                                       {"relation/friendsList", "friendCountDesc"}};
  for (const auto& [path, counter] : lists) {
    const auto users = column(allRows(me, path, 10), {"userId"});
    // More rows than the page size of 10, so the walk has to cross from one page to the next.
    EXPECT_GT(users.size(), 10u) << path;
    EXPECT_TRUE(allDifferent(users)) << path;
    // The profile gives its counters as text, so the number of rows is turned into text to
    // compare.
    EXPECT_EQ(me.profileInfo()[counter], std::to_string(users.size())) << path;
  }
  EXPECT_THAT(column(allRows(me, "relation/friendsList", 10), {"relation"}), Each("both"));
}

TEST_F(Social, FollowingChangesBothSidesAndTellsTheOtherOnce) {
  const auto me = known();
  const auto other = user("10005");
  const Map him{{"remoteId", "10005"}};
  EXPECT_EQ(me.data("relation/follow", him)["newRelation"], "follow");
  EXPECT_EQ(other.profileInfo("10001")["relationship"], "fans");
  EXPECT_EQ(other.data("relation/follow", {{"remoteId", "10001"}})["newRelation"], "both");
  EXPECT_EQ(other.profileInfo()["friendCountDesc"], "1");
  // Only one direction ends: the other user still follows, so the relation falls from "both" to
  // "fans" and not to "none".
  EXPECT_EQ(me.data("relation/unfollow", him)["newRelation"], "fans");
  // The second follow after an unfollow must not add a second notice, which is why exactly one
  // title is expected below.
  me.data("relation/follow", him);
  EXPECT_THAT(column(notices(other), {"title"}), ElementsAre("林小满"));
  // known() is user 10001, so this is a follow of oneself.
  EXPECT_NE(me.code("relation/follow", {{"remoteId", "10001"}}), 0);
}

TEST_F(Social, BlockingEndsTheRelationAndShutsTheOtherOutUntilLifted) {
  const auto me = known();
  const auto other = user("10002");
  const Map her{{"remoteId", "10002"}}, myself{{"remoteId", "10001"}}, myPost{{"postId", "20199"}};
  me.data("relation/black/add", her);

  EXPECT_EQ(me.profileInfo("10002")["relationship"], "none");
  EXPECT_THAT(column(allRows(me, "relation/black/lists", 20), {"userId"}),
              AllOf(SizeIs(24), Contains("10002")));
  EXPECT_THAT(column(notices(me), {"title"}), Not(Contains("苏念")));
  // The block holds both ways for following: the one who set it gets the same code as the one who
  // is shut out.
  EXPECT_EQ(me.code("relation/follow", her), 40003);
  EXPECT_EQ(other.code("relation/follow", myself), 40003);
  EXPECT_EQ(other.code("feed/profile/index", myPost), 40002);
  EXPECT_EQ(other.code("feed/comment/publish", myPost.clone().put("content", "喂")), 40002);
  // A single post is refused with a code, but the list of posts answers normally and is empty.
  EXPECT_EQ(other.data("feed/myLists", myself)["lists"], Array());

  me.data("relation/black/remove", her);
  EXPECT_EQ(other.code("feed/profile/index", myPost), 0);
}

TEST_F(Social, NoticesOfEveryKindPageAlikeWhateverThePageSize) {
  const auto me = known();
  const auto all = notices(me);
  const auto types = column(all, {"type"});
  // More than the 40 rows that notices() asks for at a time, so the list compared below has itself
  // been joined from pages.
  EXPECT_GT(all.size(), 40u);
  EXPECT_THAT(types, IsSupersetOf({"follow", "like", "like_avatar", "like_video_avatar", "comment",
                                   "like_comment", "comment_comment"}));
  // Counted over all pages: a line put on each page instead of once in the whole list would show
  // up here more than once.
  EXPECT_THAT(types, Contains("history_line").Times(1));
  // With 7 rows a page the boundaries fall after rows 7, 14 and 21 and no longer after row 40, so
  // a row lost or doubled at a boundary makes the two lists differ.
  EXPECT_EQ(column(allRows(me, "notify/interactive/list", 7), {"content"}), column(all, {"content"}));
}

TEST_F(Social, NoticesLeadToTheActorThePostAndTheChat) {
  user("10005").data("relation/follow", {{"remoteId", "10004"}});
  user("10005").data("feed/comment/publish", {{"postId", "20499"}, {"content", "真好"}});
  // Newest first: the comment, made last, is row 0 and the follow is row 1.
  const auto list = notices(user("10004"));

  EXPECT_EQ(list[0]["content"], "评论了你：真好");
  EXPECT_THAT(gotoParameters(list[0]["contentGoto"])["url"].text(),
              HasSubstr("/feeddetail/v-/1.x/sources/FeedDetailPage.lua?bid=1003704&postId=20499"));
  EXPECT_EQ(gotoParameters(list[0]["avatarGoto"])["remoteId"], "10005");
  EXPECT_EQ(gotoParameters(list[1]["btnGoto"])["targetID"], "10005");
}

TEST_F(Social, NotificationSwitchesBelongToTheirUserAndPersist) {
  known().data("user/setting/notify/set", {{"switchKey", "feedLike"}, {"switchValue", 0}});
  // An unknown key and a missing value are both refused. The second must leave "follow" at 1, as
  // the list below shows.
  EXPECT_NE(known().code("user/setting/notify/set", {{"switchKey", "other"}, {"switchValue", 0}}), 0);
  EXPECT_NE(known().code("user/setting/notify/set", {{"switchKey", "follow"}}), 0);
  restart();
  EXPECT_EQ(known().data("user/setting/notify/list"),
            (Map{{"system_noti", 1}, {"feedLike", 0}, {"feedComment", 1}, {"follow", 1}}));
  EXPECT_EQ(user("10002").data("user/setting/notify/list")["feedLike"], 1);
}

TEST_F(Social, TheMatchCardShowsTheNamedUserOrDrawsOneWhoIsNotBlocked) {
  const auto me = known();
  for (const auto& [id, posts] : {std::pair{"10002", 4u}, {"10003", 2u}, {"10004", 1u}, {"10005", 0u}}) {
    const auto card = me.data("nearby/gacha/pull", {{"remoteId", id}});
    EXPECT_EQ(card["feedList"].array().size(), posts);
    EXPECT_EQ(gotoParameters(card["action"])["remoteId"], id);
  }
  // Blocks 10003 to 10012, which leaves 10002 as the one user who can be drawn. Ten draws make it
  // unlikely that a blocked user is missed by chance.
  for (int id = 10003; id <= 10012; ++id) me.data("relation/black/add", {{"remoteId", id}});
  for (int draw = 0; draw < 10; ++draw)
    EXPECT_EQ(me.data("nearby/gacha/pull", {{"remoteId", ""}})["userInfo"]["profile"]["userId"], "10002");
}

TEST_F(Social, SchoolsAndPlacesAreFoundByPlainText) {
  const auto schools = [&](const char* keyword) {
    return column(visitor().data("user/profile/schoolSearch", {{"keyword", keyword}})["list"], {"name"});
  };
  EXPECT_THAT(schools("浙江"), ElementsAre("浙江大学", "浙江工业大学"));
  // "%" and "_" are wildcards in SQL's LIKE and must be matched here as plain characters, which no
  // school name holds. An empty keyword finds nothing, instead of everything.
  for (const auto* keyword : {"%", "_", "浙%学", ""}) EXPECT_THAT(schools(keyword), IsEmpty()) << keyword;

  const auto places = [&](const char* keyword, const Value& index) {
    return known().data("user/location/nearbySite", {{"keyword", keyword}, {"index", index}, {"count", 20}});
  };
  const auto first = places("", 0);
  // The index of the next page comes from the answer before it. The 30 places give pages of 20 and
  // 10, and an index of 0 after the last one says that there is no more.
  const auto second = places("", first["nextPageIndex"]);
  EXPECT_THAT(column(first["list"], {"id"}), SizeIs(20));
  EXPECT_THAT(column(second["list"], {"id"}),
              AllOf(SizeIs(10), Each(Not(AnyOfArray(column(first["list"], {"id"}))))));
  EXPECT_EQ(second["nextPageIndex"], 0);
  EXPECT_THAT(column(places("咖啡", 0)["list"], {"name"}), AllOf(SizeIs(3), Each(HasSubstr("咖啡"))));
}

}  // namespace
}  // namespace vexa::localapi
