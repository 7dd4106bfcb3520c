/*
 * Ties the avatar package's one page file, `index.lua`, to the class `AvatarEditePage`.
 */
#include "pages/avatar/AvatarPages.h"

#include "pages/avatar/AvatarEditePage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerAvatarPages(Registry& registry) {
  PageFiles files(registry, "avatar");
  files.add<avatar::AvatarEditePage>("index.lua");
}

}  // namespace vexa
