/*
 * Handles the choice among the user's avatars: selectAvatar writes the selected flags that
 * currentAvatar reads. It also opens the recorder for a new one.
 */
#include "pages/model/OwnAvatars.h"

#include <fmt/format.h>

#include "pages/util/PageContext.h"

namespace vexa {

bool selectAvatar(std::span<AvatarItemInfo> items, const AvatarItemInfo& chosen) {
  // The guid alone is not enough: items that share it but differ in their video would all be
  // selected.
  for (auto& item : items)
    item.selected = item.avatarGuid == chosen.avatarGuid && item.videoUrl == chosen.videoUrl;
  return std::ranges::any_of(items, &AvatarItemInfo::selected);
}

std::optional<AvatarItemInfo> currentAvatar(std::span<const AvatarItemInfo> items) {
  // The search runs from the back, so the later of two selected items wins.
  const auto found = std::ranges::find_if(items.rbegin(), items.rend(), &AvatarItemInfo::selected);
  return found == items.rend() ? std::nullopt : std::optional(*found);
}

void openAvatarRecorder(PageContext& context) {
  const auto& toolkit = context.LuaWidgets;
  const auto page = toolkit.pageAddress("login", "AvatarConfirmPage.lua", TestHost::InTestOrHotReload);
  // The scene is appended with "&", which relies on the page address already having a query.
  const auto next = toolkit.gotoLuaString(fmt::format("{}&scene={}", page, kSceneUpdate));
  context.openNative("goto_avatar_record",
                     {{"scene", kSceneUpdate}, {"canJump", 0}, {"canBack", 1}, {"goto", next}});
}

}  // namespace vexa
