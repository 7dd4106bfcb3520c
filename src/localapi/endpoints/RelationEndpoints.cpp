/*
 * Follows, blocks and lists other users from the caller's side. The four changes look up the other
 * user first, write, and then read the relation anew, so the answer shows the state after the
 * write. The four lists bring their own SQL and share one function for paging and layout.
 * Friendship is not stored: it is two follows in opposite directions.
 */
#include "localapi/api/Calendar.h"
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/Notices.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

// The user whom the request is about, who must be somebody else.
Value target(Call& call) {
  const auto id = call.whole("remoteId");
  require(id != call.me, Code::BadRequest, "不能对自己进行此操作");
  return findUser(call, id)["id"];
}

Map newRelation(Call& call, const Value& user) {
  return {{"newRelation", relationTo(call, user)}};
}

Answer follow(Call& call) {
  const auto user = target(call);
  // A block in either direction stops a follow, each with its own message.
  require(!hasBlockedCaller(call, user), Code::Forbidden, "由于对方的设置，你无法关注");
  require(!call.db.number("SELECT 1 FROM blocks WHERE user = ? AND target = ?", {call.me, user}),
          Code::Forbidden, "请先将对方移出黑名单");
  // When the insert is ignored, the old row keeps its time and with it its place in the lists.
  call.db.run("INSERT OR IGNORE INTO follows VALUES (?, ?, ?)", {call.me, user, call.now});
  notify(call.db, {"follow", user, call.me}, call.now);
  return newRelation(call, user);
}

Answer unfollow(Call& call) {
  const auto user = target(call);
  call.db.run("DELETE FROM follows WHERE user = ? AND target = ?", {call.me, user});
  return newRelation(call, user);
}

Answer block(Call& call) {
  const auto user = target(call);
  call.db.run("INSERT OR IGNORE INTO blocks VALUES (?, ?, ?)", {call.me, user, call.now});
  // Removes the follows in both directions: caller 7 blocking 9 deletes (7, 9) and (9, 7).
  // Unblocking does not bring them back.
  call.db.run("DELETE FROM follows WHERE (user, target) IN (VALUES (?1, ?2), (?2, ?1))", {call.me, user});
  return newRelation(call, user);
}

Answer unblock(Call& call) {
  const auto user = target(call);
  call.db.run("DELETE FROM blocks WHERE user = ? AND target = ?", {call.me, user});
  return newRelation(call, user);
}

// `sql` takes the caller, a limit and an offset, and gives people with the time of the relation.
Map userList(Call& call, const char* sql, std::string_view afterTime = {}) {
  const auto page = call.page("start");
  // The values are bound in the order caller, limit, offset, so SQL with plain question marks must
  // use them in that order.
  auto users = call.db.rows(sql, {call.me, page.limit(), page.start});
  const auto remain = page.trim(users);
  const auto relationUser = [&](const Map& user) {
    return Map{{"userId", user["id"].toText()},
               {"relation", relationTo(call, user["id"])},
               {"timeDesc", timeDesc(user["time"].whole(), call.now).append(afterTime)},
               {"profile", userSummary(call, user)}};
  };
  return {{"list", listOf(users, relationUser)}, {"remain", remain}};
}

// The joined side decides who is listed: here the ones who follow, below the ones followed.
// Ordering by id after time keeps pages steady when times are equal.
Answer fans(Call& call) {
  return userList(call,
                  "SELECT people.*, time FROM follows JOIN people ON id = user WHERE target = ? "
                  "ORDER BY time DESC, id LIMIT ? OFFSET ?");
}

Answer following(Call& call) {
  return userList(call,
                  "SELECT people.*, time FROM follows JOIN people ON id = target WHERE user = ? "
                  "ORDER BY time DESC, id LIMIT ? OFFSET ?");
}

// The caller is needed twice, so the parameters are numbered; a plain question mark would take the
// next value.
Answer friends(Call& call) {
  return userList(call,
                  "SELECT people.*, time FROM follows JOIN people ON id = target WHERE user = ?1 "
                  "AND target IN (SELECT user FROM follows WHERE target = ?1) "
                  "ORDER BY time DESC, id LIMIT ?2 OFFSET ?3");
}

Answer blacklist(Call& call) {
  return userList(call,
                  "SELECT people.*, time FROM blocks JOIN people ON id = target WHERE user = ? "
                  "ORDER BY time DESC, id LIMIT ? OFFSET ?",
                  "拉黑");
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/relation/follow", follow},        {"/vexa/relation/unfollow", unfollow},
    {"/vexa/relation/fansList", fans},        {"/vexa/relation/followingList", following},
    {"/vexa/relation/friendsList", friends},  {"/vexa/relation/black/add", block},
    {"/vexa/relation/black/remove", unblock}, {"/vexa/relation/black/lists", blacklist},
};

}  // namespace

Endpoints relationEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
