/*
 * Passes one registry to the register function of each of the nine page packages in turn and
 * registers nothing itself. A package that is to be registered through here needs both its include
 * and its call.
 */
#include "pages/catalog/Pages.h"

#include "pages/Profile/ProfilePages.h"
#include "pages/avatar/AvatarPages.h"
#include "pages/feeddetail/FeedDetailPages.h"
#include "pages/login/LoginPages.h"
#include "pages/matchcard/MatchCardPages.h"
#include "pages/notify/NotifyPages.h"
#include "pages/publish/PublishPages.h"
#include "pages/schoolsearch/SchoolSearchPages.h"
#include "pages/setting/SettingPages.h"

namespace vexa {

void registerPages(Registry& registry) {
  registerLoginPages(registry);
  registerSchoolSearchPages(registry);
  registerPublishPages(registry);
  registerSettingPages(registry);
  registerNotifyPages(registry);
  registerProfilePages(registry);
  registerFeedDetailPages(registry);
  registerMatchCardPages(registry);
  registerAvatarPages(registry);
}

}  // namespace vexa
