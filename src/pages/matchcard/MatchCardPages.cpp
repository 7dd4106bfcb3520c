/*
 * Maps two Lua file names of the "matchcard" package to the C++ page classes behind them, with
 * index.lua standing for the card.
 */
#include "pages/matchcard/MatchCardPages.h"

#include "pages/matchcard/AvatarErrorCodeConfirmPage.h"
#include "pages/matchcard/MatchCardPage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerMatchCardPages(Registry& registry) {
  PageFiles files(registry, "matchcard");
  files.add<matchcard::MatchCardPage>("index.lua");
  files.add<matchcard::AvatarErrorCodeConfirmPage>("AvatarErrorCodeConfirmPage.lua");
}

}  // namespace vexa
