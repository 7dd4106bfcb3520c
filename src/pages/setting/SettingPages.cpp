/*
 * Ties each page class of the package to the file name by which it is opened. The setting and
 * privacy pages use these same names in their rows, so a renamed file must change in both places.
 */
#include "pages/setting/SettingPages.h"

#include "pages/setting/BlackListPage.h"
#include "pages/setting/NotificationPage.h"
#include "pages/setting/PrivacyPage.h"
#include "pages/setting/SettingPage.h"
#include "pages/setting/WithdrawPage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerSettingPages(Registry& registry) {
  PageFiles files(registry, "setting");
  files.add<setting::BlackListPage>("BlackListPage.lua");
  files.add<setting::NotificationPage>("NotificationPage.lua");
  files.add<setting::PrivacyPage>("PrivacyPage.lua");
  files.add<setting::SettingPage>("SettingPage.lua");
  files.add<setting::WithdrawPage>("WithdrawPage.lua");
}

}  // namespace vexa
