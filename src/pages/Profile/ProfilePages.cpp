#include "pages/Profile/ProfilePages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerProfilePages(Registry& registry) {
  PageFiles files(registry, "Profile");
}

}  // namespace vexa
