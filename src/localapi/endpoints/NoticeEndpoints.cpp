/*
 * Lists the caller's notices and keeps the switches for kinds of notice. The list is read newest
 * first, given a divider between recent and old, cut to the page and only then put into the
 * client's form. Only switches turned off are stored, so a user without rows has them all on.
 */
#include <algorithm>

#include "localapi/api/Calendar.h"
#include "localapi/endpoints/Endpoints.h"

namespace vexa::localapi {
namespace {

// Notices older than this stand below the divider.
constexpr int64_t kRecent = 6 * kHour;
constexpr std::string_view kSwitches[] = {"system_noti", "feedLike", "feedComment", "follow"};

constexpr std::pair<std::string_view, std::string_view> kWordings[] = {
    {"follow", "关注了你"},
    {"like", "赞了你的动态"},
    {"like_avatar", "赞了你的头像"},
    {"like_video_avatar", "赞了你的说话头像"},
    {"like_comment", "赞了你的评论："},
    {"comment", "评论了你："},
    {"comment_comment", "回复了你："},
};

std::string wording(const Map& notice) {
  for (const auto& [type, lead] : kWordings) {
    if (notice["type"] == type) return std::string(lead) + notice["text"].text();
  }
  return {};
}

Map noticeInfo(Call& call, const Map& notice) {
  // The divider holds nothing but its type, so it must leave before the other fields are read.
  if (notice["type"] == "history_line") return notice;

  const auto& links = call.links;
  const bool isFollow = notice["type"] == "follow";
  // A notice with a post leads to that post, a follow to the follower, and anything else, such as
  // a liked avatar, to the profile of the user notified.
  const auto target = notice.contains("post") ? links.gotoPost(notice["post"], "notice")
                                              : links.gotoProfile(notice[isFollow ? "actor" : "user"]);
  return {{"type", notice["type"]},
          {"title", notice["name"]},
          {"content", wording(notice)},
          {"timeDesc", timeDesc(notice["time"].whole(), call.now)},
          {"remoteAvatar", links.smallPicture(notice["portrait"])},
          {"img", notice.contains("picture") ? links.smallPicture(notice["picture"]) : ""},
          {"avatarGoto", links.gotoProfile(notice["actor"])},
          {"contentGoto", target},
          {"btnGoto", isFollow ? links.gotoChat(notice["actor"]) : Value()}};
}

// The page counts the divider as a notice, so the list is cut only after it has been put in.
Answer notices(Call& call) {
  const auto page = call.page("start");
  // Read from the first notice on, not from page.start, because the divider shifts what follows it
  // by one. With start 20 and the divider at index 5, dropping 20 rows drops 19 notices and the
  // divider.
  auto rows = call.db.rows(
      "SELECT notices.*, name, people.picture AS portrait, text FROM notices "
      "JOIN people ON people.id = actor LEFT JOIN comments ON comments.id = comment "
      "WHERE user = ?1 AND actor NOT IN (SELECT target FROM blocks WHERE user = ?1) "
      "ORDER BY notices.time DESC, notices.id DESC LIMIT ?2",
      {call.me, page.start + page.limit()});
  // Rows run from newest to oldest, so all after the first old one are old too. A notice exactly
  // kRecent old still counts as recent.
  const auto firstOld = std::ranges::find_if(
      rows, [&](const Map& notice) { return notice["time"].whole() < call.now - kRecent; });
  if (firstOld != rows.end()) rows.insert(firstOld, Map{{"type", "history_line"}});

  rows.erase(rows.begin(), rows.begin() + std::min(page.start, std::ssize(rows)));
  const auto remain = page.trim(rows);
  return Map{{"list", listOf(rows, [&](const Map& notice) { return noticeInfo(call, notice); })},
             {"remain", remain}};
}

// No row gives 1 - 0 = 1, which is on; a row gives 1 - 1 = 0, which is off.
Answer switches(Call& call) {
  Map states;
  for (const auto name : kSwitches)
    states.put(name,
               1 - call.db.number("SELECT 1 FROM switches_off WHERE user = ? AND name = ?", {call.me, name}));
  return states;
}

Answer setSwitch(Call& call) {
  const auto name = call.text("switchKey");
  // The default of -1 makes a missing value fail the check below.
  const auto value = call.whole("switchValue", -1);
  require(std::ranges::count(kSwitches, name) && (value == 0 || value == 1), Code::BadRequest,
          "设置项不存在");
  call.db.run(value ? "DELETE FROM switches_off WHERE user = ? AND name = ?"
                    : "INSERT OR IGNORE INTO switches_off VALUES (?, ?)",
              {call.me, name});
  return {};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/notify/interactive/list", notices},
    {"/vexa/user/setting/notify/list", switches},
    {"/vexa/user/setting/notify/set", setSwitch},
};

}  // namespace

Endpoints noticeEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
