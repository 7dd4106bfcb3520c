/*
 * Ties action names to the screens that answer them, and picks the screen the app starts with. The
 * signed-in start reaches the main frame through its action name, so the registration has to come
 * first.
 */
#include "desktop/screens/HostScreens.h"

#include "desktop/screens/AvatarRecorder.h"
#include "desktop/screens/MainFrame.h"
#include "desktop/screens/PhotoBrowser.h"
#include "desktop/screens/PhotoPickers.h"
#include "desktop/screens/Placeholders.h"
#include "desktop/screens/SystemSettings.h"

namespace vexa::desktop {
namespace {

constexpr auto kMainFrameAction = "MainFrame";
constexpr auto kWelcomePage = "login/WelcomePage.lua";

}  // namespace

void registerScreens(Registry& registry) {
  auto& screens = registry.screens;
  screens[kMainFrameAction] = {"MainFrame", entryOf<MainFrame>(), Presentation::Root};
  screens["goto_avatar_record"] = {"AvatarCameraPage.native", entryOf<AvatarRecorder>()};
  // One entry under two names: "url" is filled first and then copied to "open_zq_web".
  screens["open_zq_web"] = screens["url"] = {"WebContainer", entryOf(buildWebContainer)};
  screens["goto_shoot_camera"] = {"PhotoCamera", entryOf<PhotoCamera>()};
  screens["goto_select_photo"] = {"PhotoAlbum", entryOf<PhotoAlbum>()};
  screens["goto_photo_browser"] = {"PhotoBrowser", entryOf<PhotoBrowser>()};
  screens["goto_single_chat"] = {"SingleChat", entryOf(buildSingleChat)};
  screens["goto_qr_scan"] = {"QrScanner", entryOf(buildQrScanner)};
  // The discover tab's settings icon opens this same constant, which keeps the two in step.
  screens[DeskPushPermission::kSettingsAction] = {"SystemSettings", entryOf(buildSystemSettings)};
}

void openFirstScreen(Phone& phone) {
  auto& navigator = phone.navigator;
  navigator.closeAll();
  // The main frame is opened by action, whereas the welcome page is a page path that gotoPage()
  // has to turn into a target.
  navigator.open(phone.services.session.isSignedIn() ? Goto{kMainFrameAction}.toString()
                                                     : navigator.gotoPage(kWelcomePage),
                 Transition::None);
}

}  // namespace vexa::desktop
