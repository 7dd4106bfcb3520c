#include "pages/feeddetail/FeedDetailPages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerFeedDetailPages(Registry& registry) {
  PageFiles files(registry, "feeddetail");
}

}  // namespace vexa
