#pragma once

#include <span>

#include "pages/model/AvatarItemInfo.h"

// Choosing among the signed-in user's avatars, and shooting a new one.
namespace vexa {

class PageContext;

// Posted after every change, with the new picture under "avatarUrl" where there is one.
inline constexpr auto kAvatarUpdatedEvent = "AvatarConfirmPage_updateAvatar";

// Selects the items that have the guid and the video of `chosen`, and no others. False when none has.
bool selectAvatar(std::span<AvatarItemInfo> items, const AvatarItemInfo& chosen);

// The last of the selected items.
std::optional<AvatarItemInfo> currentAvatar(std::span<const AvatarItemInfo> items);

// Opens the host's avatar recorder, which goes on to the page that saves the new avatar.
void openAvatarRecorder(PageContext& context);

}  // namespace vexa
