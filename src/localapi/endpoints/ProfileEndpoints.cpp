/*
 * Answers with a user's profile, saves changes to the caller's own, and draws a stranger to show
 * as a card. Both views start from the same user details; the profile adds counts and the relation
 * to the caller, the card some of the user's posts. The caller's own profile also says how many
 * videos are left and whether there is news about avatars.
 */
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/Avatars.h"
#include "localapi/records/Posts.h"
#include "localapi/records/ProfileFields.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

constexpr int64_t kCardCovers = 4;

// The joins count only those who are in the people table. Friends are follows that go both ways:
// whoever follows B and C and is followed by B alone has 2 followed and 1 friend.
Map relationCounters(Call& call, const Value& user) {
  const auto count = [&](const char* sql) { return std::to_string(call.db.number(sql, {user})); };
  return {
      {"fanCountDesc", count("SELECT count(*) FROM follows JOIN people ON id = user WHERE target = ?")},
      {"followCountDesc", count("SELECT count(*) FROM follows JOIN people ON id = target WHERE user = ?")},
      {"friendCountDesc", count("SELECT count(*) FROM follows JOIN people ON id = target WHERE user = ?1 "
                                "AND target IN (SELECT user FROM follows WHERE target = ?1)")},
  };
}

Answer profileInfo(Call& call) {
  const auto user = findUser(call, call.text("remoteId").empty() ? call.me : call.whole("remoteId"));
  const auto info = userDetails(call, user);
  info.putAll(relationCounters(call, user["id"]));
  info.put("relationship", relationTo(call, user["id"])).put("bgColor", "245,245,245");
  if (user["id"] == call.me) {
    // The dot is shown from kAvatarDot upwards, the popup at kAvatarPopup exactly.
    const auto news = user["avatar_news"].whole();
    info.put("videoLeftTimes", videosLeft(call));
    info.put("newAvatarDot", int{news >= kAvatarDot}).put("newAIPaintingPopup", int{news == kAvatarPopup});
  }
  return info;
}

Answer editProfile(Call& call) {
  saveProfileFields(call);
  return {};
}

Answer checkName(Call& call) {
  // Called for its check alone; the name it returns is not needed.
  checkedName(call);
  return {};
}

// Anybody with posts whom the caller has not blocked, and who has not blocked the caller.
int64_t drawStranger(Call& call) {
  const auto strangers = call.db.rows(
      "SELECT id FROM people WHERE id <> ?1 AND id IN (SELECT author FROM posts) AND id NOT IN "
      "(SELECT target FROM blocks WHERE user = ?1 UNION SELECT user FROM blocks WHERE target = ?1) ORDER BY "
      "id",
      {call.me});
  // Zero stands for nobody, and the test keeps the remainder from dividing by zero. With 5
  // strangers a random 13 gives 13 % 5 = 3, the fourth by id.
  return strangers.empty() ? 0 : strangers[call.random() % strangers.size()]["id"].whole();
}

Answer matchCard(Call& call) {
  // A remoteId shows that user's card; without one a stranger is drawn.
  const auto user =
      findUser(call, call.text("remoteId").empty() ? drawStranger(call) : call.whole("remoteId"));
  const Page page{0, kCardCovers};
  auto posts = postsOf(call, user, page);
  page.trim(posts);
  return Map{{"userInfo", userDetails(call, user)},
             {"feedList", listOf(posts, [&](const Map& post) { return feedInfo(call, post); })},
             {"action", call.links.gotoProfile(user["id"])},
             {"onlineStatus", user["online"]}};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/user/profile/info", profileInfo},
    {"/vexa/user/profile/edit", editProfile},
    {"/vexa/user/profile/checkName", checkName, Endpoint::Access::Anyone},
    {"/vexa/nearby/gacha/pull", matchCard},
};

}  // namespace

Endpoints profileEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
