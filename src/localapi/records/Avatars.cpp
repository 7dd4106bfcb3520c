/*
 * Stores avatars and turns their rows into what the caller is shown. Whether an avatar can be used
 * depends on its `ready_at` against the call's time; the stored status only says why it must still
 * wait. Nothing here updates a row when that time comes, so the readers compare the times
 * themselves. The allowance of talking videos is likewise counted afresh from the day's rows.
 */
#include "localapi/records/Avatars.h"

#include "localapi/api/Calendar.h"

namespace vexa::localapi {
namespace {

// addArtStyles adds this to get the ready time and avatarItem subtracts it to get the beginning,
// so both must use the same value.
constexpr int64_t kDrawingTime = kHour;
constexpr int64_t kDailyVideos = 3;
// Each share of the day earns one more video, up to this many.
constexpr int64_t kMostEarnedVideos = 3;

}  // namespace

void addAvatar(Database& db, int64_t user, const NewAvatar& avatar) {
  // The values are matched to the table's columns by position, so their order must follow the
  // table's.
  db.run("INSERT OR IGNORE INTO avatars VALUES (?, ?, ?, ?, ?, ?, ?)",
         {user, avatar.guid, avatar.style, avatar.picture, avatar.clip, int{avatar.status}, avatar.readyAt});
}

void addArtStyles(Database& db, int64_t user, const std::string& portrait, int64_t now) {
  const auto add = [&](Style style, AvatarStatus status, int64_t readyAt) {
    const auto picture = styledPicture(portrait, style);
    // The styled picture is also the guid, so addAvatar skips a style whose picture the user
    // already has as an avatar.
    addAvatar(db, user, {picture, kArtStylesTitle, picture, {}, status, readyAt});
  };
  add(Style::Dream, kAvatarReady, 0);
  add(Style::Pixel, kAvatarReady, 0);
  add(Style::Sketch, kAvatarBeingDrawn, now + kDrawingTime);
  add(Style::Film, kAvatarLocked, now + kDay);
  add(Style::Neon, kAvatarLocked, now + 2 * kDay);
}

Map findReadyAvatar(Call& call, int64_t user, const std::string& guid) {
  const auto avatar = call.db.row("SELECT * FROM avatars WHERE user = ? AND guid = ?", {user, guid});
  require(avatar.has_value(), Code::NotFound, "头像不存在");
  require((*avatar)["ready_at"].whole() <= call.now, Code::Forbidden, "该头像暂时还不能使用");
  return *avatar;
}

Map avatarItem(Call& call, const Map& user, const Map& avatar) {
  const auto wait = avatar["ready_at"].whole() - call.now;
  // A row stored as locked or being drawn reads as ready once its time has passed.
  const auto status = wait > 0 ? avatar["status"].whole() : int64_t{kAvatarReady};
  const bool talks = avatar.contains("clip");
  // An aggregate without GROUP BY yields one row even when there are no likes, so the result can
  // be dereferenced.
  const auto likes = *call.db.row(
      "SELECT count(*) AS total, sum(user = ?) AS mine FROM avatar_likes WHERE owner = ? AND guid = ?",
      {call.me, user["id"], avatar["guid"]});

  const Map item{{"avatarGuid", avatar["guid"]},
                 {"avatarUrl", call.links.smallPicture(avatar["picture"])},
                 {"avatarLargeUrl", call.links.largePicture(avatar["picture"])},
                 {"type", talks ? "VIDEO" : "IMAGE"},
                 {"videoUrl", talks ? call.links.clip(avatar["clip"]) : ""},
                 {"status", status},
                 {"likeStatus", likes["mine"].whole() > 0},
                 {"likeCnt", likes["total"]},
                 {"selected", avatar["guid"] == user["avatar"]}};
  if (status == kAvatarBeingDrawn) {
    const auto begun = avatar["ready_at"].whole() - kDrawingTime;
    item.put("description", "先去玩别的，很快画好").put("extra", Map{{"beginTime", begun}});
  }
  if (status == kAvatarLocked)
    item.put("description", wait <= kDay ? "明天即可解锁新头像" : "新头像即将解锁");
  return item;
}

Array avatarList(Call& call, const Map& user) {
  // `guid <> ?4` is 0 for the avatar in use, which puts it first. The max() gives all ready
  // avatars the same sort value, the current time, so they stay in the order they were added;
  // those still waiting follow, soonest first.
  const auto avatars = call.db.rows(
      "SELECT * FROM avatars WHERE user = ?1 AND (user = ?2 OR ready_at <= ?3) "
      "ORDER BY guid <> ?4, max(ready_at, ?3), rowid",
      {user["id"], call.me, call.now, user["avatar"]});
  return listOf(avatars, [&](const Map& avatar) { return avatarItem(call, user, avatar); });
}

int64_t videosLeft(Call& call) {
  const auto today = startOfDay(call.now);
  const auto shares =
      call.db.number("SELECT count(*) FROM shares WHERE user = ? AND time >= ?", {call.me, today});
  const auto made = call.db.number(
      "SELECT count(*) FROM syntheses WHERE user = ? AND time >= ? AND NOT failed", {call.me, today});
  // With two shares and four videos made, 3 + 2 - 4 leaves one. A fourth share adds nothing, and
  // failed videos aren't counted as made.
  return kDailyVideos + std::min(shares, kMostEarnedVideos) - made;
}

}  // namespace vexa::localapi
