#include "pages/publish/PublishPages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerPublishPages(Registry& registry) {
  PageFiles files(registry, "publish");
}

}  // namespace vexa
