#include "pages/Profile/ProfilePages.h"

#include "pages/Profile/ProfilePage.h"
#include "pages/Profile/relation/RelationListPage.h"
#include "pages/Profile/share/SharePanel.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerProfilePages(Registry& registry) {
  PageFiles files(registry, "Profile");
  files.add<profile::ProfilePage>("index.lua");
  files.add<profile::RelationListPage>("RelationListPage.lua");
  files.add<profile::SharePanel>("SharePanel.lua");
}

}  // namespace vexa
