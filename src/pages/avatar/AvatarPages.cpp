#include "pages/avatar/AvatarPages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerAvatarPages(Registry& registry) {
  PageFiles files(registry, "avatar");
}

}  // namespace vexa
