/*
 * Ties the name "FeedDetailPage.lua" to the page class, under the package name "feeddetail".
 */
#include "pages/feeddetail/FeedDetailPages.h"

#include "pages/feeddetail/FeedDetail/FeedDetailPage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerFeedDetailPages(Registry& registry) {
  PageFiles files(registry, "feeddetail");
  files.add<feeddetail::FeedDetailPage>("FeedDetailPage.lua");
}

}  // namespace vexa
