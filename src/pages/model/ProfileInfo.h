#pragma once

#include "pages/model/LabelItem.h"
#include "pages/model/RelationUser.h"

namespace vexa {

// The data of "/vexa/user/profile/info": a user as the viewer sees them.
struct ProfileInfo {
  UserProfile profile;
  // Without one, `profile` is empty.
  bool hasProfile = false;
  std::string relationship;
  std::string fanCountDesc;
  std::string followCountDesc;
  std::string friendCountDesc;
  std::string ipAddress;
  std::vector<LabelItem> labelList;
  // "r,g,b"
  std::string bgColor;
  // How many talking-avatar videos the user may still make today.
  std::optional<int64_t> videoLeftTimes;
  bool newAIPaintingPopup = false;
  bool newAvatarDot = false;

  static ProfileInfo from(const Value& data);
};

}  // namespace vexa
