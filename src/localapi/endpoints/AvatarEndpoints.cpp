/*
 * Lists the calling user's AI avatars and handles choosing one, correcting the sex and unlocking
 * by sharing. The state lives in the database: styles() reads it and marks the avatar news as
 * seen, while shared() can unlock an avatar and raise that news again. The endpoint table at the
 * end ties each handler to its path.
 */
#include <fmt/format.h>

#include "localapi/api/Calendar.h"
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/Avatars.h"
#include "localapi/records/ProfileFields.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

constexpr int64_t kReshootInterval = 7 * kDay;

Array styleGroups(Call& call, const Map& user) {
  Array groups;
  for (const auto title : {kOwnLookTitle, kArtStylesTitle, kTalkingTitle}) {
    const auto avatars =
        call.db.rows("SELECT * FROM avatars WHERE user = ? AND style = ? ORDER BY rowid", {call.me, title});
    if (avatars.empty()) continue;
    const auto items = listOf(avatars, [&](const Map& avatar) { return avatarItem(call, user, avatar); });
    groups.add(Map{{"styleTitle", title}, {"styleDetail", items}});
  }
  return groups;
}

Answer styles(Call& call) {
  const auto user = findUser(call, call.me);
  const auto wait = user["shot_at"].whole() + kReshootInterval - call.now;
  // Rounds up to whole days: a wait of exactly one day gives 1, anything longer gives 2 at once.
  const auto refusal = fmt::format("7天内只能重拍一次哦，{}天后再来吧", (wait + kDay - 1) / kDay);
  // The user was read above, so the popup test below still sees the old value; clearing it here
  // makes the popup appear once.
  call.db.run("UPDATE users SET avatar_news = ? WHERE id = ?", {int{kNoAvatarNews}, call.me});
  return Map{{"avatars", styleGroups(call, user)},
             {"reShoot", wait <= 0},
             {"reShootToast", wait > 0 ? refusal : ""},
             {"showToast", user["avatar_news"] == int{kAvatarPopup} ? "新的AI形象已生成" : ""},
             {"changeSexPopup", user["asked_for_sex"] == 1}};
}

Answer chooseAvatar(Call& call) {
  const auto avatar = findReadyAvatar(call, call.me, call.text("guid"));
  call.db.run("UPDATE users SET avatar = ? WHERE id = ?", {avatar["guid"], call.me});
  return {};
}

// The sex is fixed at registration, unless the server asks for it again.
Answer changeSex(Call& call) {
  // The test of asked_for_sex and its reset share one statement, so each request for the sex
  // permits a single change; a further call matches no row and is refused.
  const bool changed =
      call.db.run("UPDATE users SET sex = ?, asked_for_sex = 0 WHERE id = ? AND asked_for_sex",
                  {checkedSex(call, "gender"), call.me});
  require(changed, Code::Forbidden, "性别创建后无法修改");
  return {};
}

// A share unlocks the next locked avatar, and counts towards the day's talking videos.
Answer shared(Call& call) {
  call.db.run("INSERT INTO shares VALUES (?, ?)", {call.me, call.now});
  // Of the locked avatars still waiting, the one due soonest becomes ready at once. If none waits,
  // the share is still recorded.
  const bool unlocked = call.db.run(
      "UPDATE avatars SET ready_at = 0 WHERE rowid = "
      "(SELECT rowid FROM avatars WHERE user = ? AND status = ? AND ready_at > ? ORDER BY ready_at LIMIT 1)",
      {call.me, int{kAvatarLocked}, call.now});
  // max() keeps a higher news value from being lowered to the dot.
  if (unlocked)
    call.db.run("UPDATE users SET avatar_news = max(avatar_news, ?) WHERE id = ?",
                {int{kAvatarDot}, call.me});
  return {};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/user/profile/avatars", styles},
    {"/vexa/user/profile/avatar/change", chooseAvatar},
    {"/vexa/user/profile/gender/change", changeSex},
    {"/vexa/share/success", shared},
};

}  // namespace

Endpoints avatarEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
