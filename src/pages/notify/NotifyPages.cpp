#include "pages/notify/NotifyPages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerNotifyPages(Registry& registry) {
  PageFiles files(registry, "notify");
}

}  // namespace vexa
