/*
 * Ties the page classes of the package to the file names under which they are opened. The names
 * must match those used by callers: ProfilePage opens "SharePanel.lua", and HeadView opens
 * "AvatarRecordPage.lua" or "VideoAvatarTechPage.lua". A name changed here has to be changed there
 * as well.
 */
#include "pages/Profile/ProfilePages.h"

#include "pages/Profile/ProfilePage.h"
#include "pages/Profile/relation/RelationListPage.h"
#include "pages/Profile/share/SharePanel.h"
#include "pages/Profile/talking/AudioTestPage.h"
#include "pages/Profile/talking/AvatarConfirmPage.h"
#include "pages/Profile/talking/AvatarRecordPage.h"
#include "pages/Profile/talking/AvatarResultPage.h"
#include "pages/Profile/talking/VideoAvatarTechPage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerProfilePages(Registry& registry) {
  PageFiles files(registry, "Profile");
  files.add<profile::ProfilePage>("index.lua");
  files.add<profile::RelationListPage>("RelationListPage.lua");
  files.add<profile::SharePanel>("SharePanel.lua");
  files.add<profile::VideoAvatarTechPage>("VideoAvatarTechPage.lua");
  files.add<profile::AvatarRecordPage>("AvatarRecordPage.lua");
  files.add<profile::AvatarConfirmPage>("AvatarConfirmPage.lua");
  files.add<profile::AvatarResultPage>("AvatarResultPage.lua");
  files.add<profile::AudioTestPage>("AudioTestPage.lua");
}

}  // namespace vexa
