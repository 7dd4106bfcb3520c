/*
 * Turns the server's data into avatar styles and posts the editor's requests. Fetching hands the
 * answer to the caller's completion, while the two changes pass an empty one, so their caller
 * learns nothing of the outcome.
 */
#include "pages/avatar/AvatarHandler.h"

#include "pages/model/Reading.h"

namespace vexa::avatar {

AvatarStyleGroup AvatarStyleGroup::from(const Value& group) {
  return {group["styleTitle"].toText(), readList<AvatarItemInfo>(group["styleDetail"])};
}

AvatarStylesInfo AvatarStylesInfo::from(const Value& data) {
  // An absent `reShoot` counts as true; `readFlag` decides only when the server sent a value.
  return {.avatars = readList<AvatarStyleGroup>(data["avatars"]),
          .reShoot = data["reShoot"].isAbsent() || readFlag(data["reShoot"]),
          .reShootToast = data["reShootToast"].text(),
          .showToast = data["showToast"].text(),
          .changeSexPopup = readFlag(data["changeSexPopup"])};
}

void AvatarHandler::getAvatars(HttpRequestManager::Completion done) const {
  http().post("vexa/user/profile/avatars", {}, std::move(done), Alerts::Off);
}

void AvatarHandler::saveAvatar(const Map& parameters) const {
  http().post("vexa/user/profile/avatar/change", parameters, {}, Alerts::Off);
}

void AvatarHandler::changeSex(const Map& parameters) const {
  http().post("vexa/user/profile/gender/change", parameters, {}, Alerts::Off);
}

}  // namespace vexa::avatar
