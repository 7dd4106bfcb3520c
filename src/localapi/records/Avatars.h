#pragma once

#include "localapi/api/Call.h"

namespace vexa::localapi {

enum AvatarStatus { kAvatarReady, kAvatarBeingDrawn, kAvatarLocked };
// How the profile page tells a user of avatars that they have not seen.
enum AvatarNews { kNoAvatarNews, kAvatarDot, kAvatarPopup };

inline constexpr std::string_view kOwnLookTitle = "我的形象";
inline constexpr std::string_view kTalkingTitle = "会说话的头像";
inline constexpr std::string_view kArtStylesTitle = "艺术风格";

struct NewAvatar {
  std::string guid;
  std::string_view style;
  std::string picture;
  // Makes it a talking avatar.
  std::optional<std::string> clip;
  AvatarStatus status = kAvatarReady;
  int64_t readyAt = 0;
};

// Does nothing when the user already has an avatar of that guid.
void addAvatar(Database& db, int64_t user, const NewAvatar& avatar);
// Adds a portrait in each art style: two ready, one being drawn, the others to unlock day by day.
void addArtStyles(Database& db, int64_t user, const std::string& portrait, int64_t now);

// The row of an avatar that is ready; refuses any other.
Map findReadyAvatar(Call& call, int64_t user, const std::string& guid);
Map avatarItem(Call& call, const Map& user, const Map& avatar);
// The one in use comes first. Only their owner sees avatars that are not ready.
Array avatarList(Call& call, const Map& user);

// The talking videos that the caller may still make today.
int64_t videosLeft(Call& call);

}  // namespace vexa::localapi
