/*
 * Ties the interactive notice page to its file name, under which the registry lists it.
 */
#include "pages/notify/NotifyPages.h"

#include "pages/notify/NotifyInteractivePage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerNotifyPages(Registry& registry) {
  PageFiles files(registry, "notify");
  files.add<notify::NotifyInteractivePage>("NotifyInteractivePage.lua");
}

}  // namespace vexa
