/*
 * Turns rows of `people` into the maps that answers carry, and tells how a user stands to the
 * caller. The maps build on each other: userDetails holds what userProfile gives, which extends
 * userSummary. School and hometown are stored as ids and looked up at each call; one without a
 * name is left out.
 */
#include "localapi/records/Users.h"

#include <fmt/format.h>

#include "localapi/api/Calendar.h"
#include "localapi/records/Avatars.h"
#include "localapi/world/Directory.h"

namespace vexa::localapi {
namespace {

// Throws when the stored text is no date, so a row needs a valid birthday before its profile or
// labels can be built.
Birthday birthdayOf(const Map& user) {
  return Birthday::parse(user["birthday"].text()).value();
}

Array labelsOf(Call& call, const Map& user) {
  Array labels;
  const auto add = [&](std::string_view icon, std::string_view text) {
    if (!text.empty()) labels.add(Map{{"text", text}, {"icon", call.links.icon(icon)}});
  };
  add("label_star_sign", birthdayOf(user).starSign());
  add("label_school", schoolName(user["school"].whole()));
  // Takes the second name, so areaNames must give at least two whenever it gives any.
  if (const auto area = areaNames(user["hometown"].whole()); !area.empty()) add("label_hometown", area[1]);
  return labels;
}

}  // namespace

Map findUser(Call& call, const Value& id) {
  const auto user = call.db.row("SELECT * FROM people WHERE id = ?", {id});
  require(user.has_value(), Code::UserGone, "该用户不存在或已注销");
  return *user;
}

Map userSummary(Call& call, const Map& user) {
  return {{"userId", user["id"].toText()},
          {"name", user["name"]},
          {"sex", user["sex"]},
          {"avatarBgUrl", call.links.smallPicture(user["picture"])},
          {"action", call.links.gotoProfile(user["id"])}};
}

Map userProfile(Call& call, const Map& user) {
  const auto profile = userSummary(call, user);
  profile.put("age", birthdayOf(user).age(call.now)).put("sign", user["sign"]);
  // Others learn the age and the star sign, never the date.
  if (user["id"] == call.me) profile.put("birthday", user["birthday"]);
  if (const auto school = schoolName(user["school"].whole()); !school.empty())
    profile.put("school", Map{{"id", user["school"].toText()}, {"name", school}});
  if (const auto area = areaNames(user["hometown"].whole()); !area.empty()) {
    // The names are joined from the province down: two names A and B give "A·B".
    const auto name = fmt::format("{}", fmt::join(area, "·"));
    profile.put("hometown", Map{{"id", user["hometown"].toText()}, {"name", name}});
  }
  return profile.put("avatars", avatarList(call, user));
}

Map userDetails(Call& call, const Map& user) {
  // Every request comes from this machine, so the hometown's province stands for the network's region.
  const auto area = areaNames(user["hometown"].whole());
  return {{"profile", userProfile(call, user)},
          {"labelList", labelsOf(call, user)},
          {"ipAddress", area.empty() ? "" : area[0]}};
}

std::string_view relationTo(Call& call, const Value& id) {
  constexpr auto kFollows = "SELECT 1 FROM follows WHERE user = ? AND target = ?";
  // The arguments are swapped between the two queries: this one asks whether that user follows the
  // caller, the next whether the caller follows them. If only 9 follows caller 5, relationTo for 9
  // gives "fans"; if only 5 follows 9, "follow".
  const bool followed = call.db.number(kFollows, {id, call.me});
  if (call.db.number(kFollows, {call.me, id})) return followed ? "both" : "follow";
  return followed ? "fans" : "none";
}

bool hasBlockedCaller(Call& call, const Value& id) {
  // Looks one way only: a block that the caller has put on that user does not count.
  return call.db.number("SELECT 1 FROM blocks WHERE user = ? AND target = ?", {id, call.me});
}

}  // namespace vexa::localapi
