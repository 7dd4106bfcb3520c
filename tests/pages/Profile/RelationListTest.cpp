/*
 * Drives the page behind the fans, follow and friends lists on a simulated phone and answers its
 * requests by hand. users() builds the answers and openList() opens the page, whose first request
 * then waits. The tests choose when an answer arrives, so a follow, a refresh and a further page
 * can overlap. They check the rows shown, the parameters sent and the toasts and events that
 * follow.
 */
#include "ProfilePhone.h"

namespace vexa::test {
namespace {

using RelationLists = ProfileTest;

constexpr auto kFans = "/vexa/relation/fansList";

// The users "uN" from `first` on, with the ids N.
Map users(int first, int count, int remain, const std::string& relation = "fans") {
  Array list;
  // The range is half open: users(5, 2, 0) gives u5 and u6, and a count of 0 gives an empty list.
  for (int id = first; id < first + count; ++id) {
    list.add(
        Map{{"userId", id}, {"relation", relation}, {"profile", Map{{"name", "u" + std::to_string(id)}}}});
  }
  return {{"list", list}, {"remain", remain}};
}

void openList(TestPhone& phone, const char* type) {
  phone.open("Profile/RelationListPage.lua", {{"type", type}});
}

TEST(RelationButton, IsCaptionedByListAndRelationAndTogglesTheRelation) {
  // The caption depends on list and relation together: "follow" reads 好友 among the fans but 已关注 in
  // the follow list.
  const struct {
    const char *type, *list, *relation, *caption, *request, *source;
  } cases[] = {
      {"fans", "/fansList", "fans", "回关", "/follow", "fansList"},
      {"fans", "/fansList", "follow", "好友", "/unfollow", "fansList"},
      {"follow", "/followingList", "follow", "已关注", "/unfollow", "followList"},
      {"follow", "/followingList", "both", "好友", "/unfollow", "followList"},
      {"friends", "/friendsList", "none", "关注", "/follow", "friendsList"},
  };
  for (const auto& [type, list, relation, caption, request, source] : cases) {
    ProfilePhone phone;
    openList(phone, type);
    phone.api.succeed(list, users(5, 1, 0, relation));
    EXPECT_THAT(phone.texts(), Contains(caption)) << type << " " << relation;
    phone.tap("315,145");
    EXPECT_EQ(phone.api.last(request)["remoteId"], "5");
    EXPECT_EQ(phone.api.last(request)["source"], source);
  }
}

TEST_F(RelationLists, AFollowChangesItsOwnRowAlsoAfterARefreshHasMovedIt) {
  openList(phone, "fans");
  phone.api.succeed(kFans, users(5, 2, 0));
  phone.tap("回关");
  phone.drag({180, 300}, {180, 600});
  // The refresh turns u5, u6 into u4, u5, u6 while the follow still waits. Its answer must find
  // the row by user id, as the old position now holds u4.
  phone.api.succeed(kFans, users(4, 3, 0));
  phone.api.succeed("/follow", Map{{"newRelation", "both"}});
  phone.wait(1);

  EXPECT_NEAR(phone.frameOf("好友").center().y, phone.frameOf("u5").center().y, 1);
  EXPECT_THAT(phone.toasts(), ElementsAre("关注成功"));
  EXPECT_THAT(phone.events(),
              ElementsAre(IsEvent("RELATION_FOLLOW_SUCCESS", Map{{"from", "1"}, {"to", "5"}})));
}

TEST_F(RelationLists, PagesOnByTheRowsReceivedAndIgnoresAPullMeanwhile) {
  openList(phone, "fans");
  phone.api.succeed(kFans, users(10, 7, 1));
  // The next start is the number of rows received, 7, and not the 10 asked for. Otherwise three
  // users would be skipped.
  EXPECT_EQ(phone.api.last(kFans)["start"], "7");
  EXPECT_EQ(phone.api.last(kFans)["count"], "10");
  phone.drag({180, 300}, {180, 600});
  // The pull sends no second request while the next page is awaited.
  EXPECT_EQ(phone.api.waiting(kFans), 1);

  phone.api.succeed(kFans, users(17, 5, 0));
  phone.scrollTo("u21");
  EXPECT_EQ(phone.api.waiting(kFans), 0);
  phone.tap("u20");
  EXPECT_EQ(phone.api.last(kInfo)["remoteId"], "20");
}

TEST_F(RelationLists, AFailureIsRetriedFromTheStartAndAnEmptyListSaysSo) {
  openList(phone, "fans");
  phone.api.succeed(kFans, users(10, 1, 1, "blocked"));
  // For the relation "blocked" the row has no button, so the texts are just the title and the
  // name.
  EXPECT_THAT(phone.texts(), ElementsAre("粉丝", "u10"));
  phone.api.fail(kFans, "稍后再试");
  EXPECT_THAT(phone.toasts(), ElementsAre("稍后再试", "稍后再试"));
  EXPECT_FALSE(phone.sees("粉丝"));

  phone.tap("重新加载");
  EXPECT_EQ(phone.api.last(kFans)["start"], "0");
  // This answer is empty yet claims one more. The page must not ask on, and a tap on the empty
  // text must not either.
  phone.api.succeed(kFans, users(0, 0, 1));
  phone.tap("你还没有粉丝哦");
  EXPECT_EQ(phone.api.waiting(), 0);
}

TEST_F(RelationLists, AnUnknownKindAsksForNothing) {
  openList(phone, "enemies");
  EXPECT_THAT(phone.toasts(), ElementsAre("参数错误", "参数错误"));
  EXPECT_THAT(phone.api.sent(), IsEmpty());
  // The page view is still uploaded, though no list is requested.
  EXPECT_THAT(phone.analytics.uploaded("profile_fans_pv"), SizeIs(1));
}

}  // namespace
}  // namespace vexa::test
