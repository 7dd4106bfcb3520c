#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::avatar {

// The user's avatars in one style.
struct AvatarStyleGroup {
  std::string styleTitle;
  std::vector<AvatarItemInfo> styleDetail;

  static AvatarStyleGroup from(const Value& group);
};

struct AvatarStylesInfo {
  std::vector<AvatarStyleGroup> avatars;
  // A new shoot is allowed unless the server says otherwise; `reShootToast` may say why it is not.
  bool reShoot = true;
  std::string reShootToast;
  std::string showToast;
  bool changeSexPopup = false;

  static AvatarStylesInfo from(const Value& data);
};

// The editor's requests. None of them reports a failure to the user.
class AvatarHandler : public BaseClass {
 public:
  void getAvatars(HttpRequestManager::Completion done) const;
  // With "guid" and "type".
  void saveAvatar(const Map& parameters) const;
  // With "gender".
  void changeSex(const Map& parameters) const;
};

}  // namespace vexa::avatar
