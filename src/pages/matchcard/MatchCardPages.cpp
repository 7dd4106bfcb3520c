#include "pages/matchcard/MatchCardPages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerMatchCardPages(Registry& registry) {
  PageFiles files(registry, "matchcard");
}

}  // namespace vexa
