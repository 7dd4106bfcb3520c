/*
 * Registers the desktop's versions of the phone's facilities as shared objects, built on the spot.
 * Several of them hold on to the app's own parts, so the app has to be fully set up before this
 * runs.
 */
#include "desktop/facilities/DesktopFacilities.h"

#include "desktop/app/App.h"
#include "desktop/facilities/DeskAlbum.h"
#include "desktop/facilities/DeskAudio.h"
#include "desktop/facilities/DeskPictureImport.h"
#include "desktop/facilities/DeskSharing.h"
#include "desktop/facilities/DeskSignIn.h"
#include "desktop/facilities/SystemBrowser.h"
#include "desktop/screens/SystemSettings.h"
#include "host/ui/CommentPanel.h"

namespace vexa::desktop {

void offerFacilities(App& app) {
  auto& facilities = app.phone().facilities;
  facilities.offer(std::make_shared<CommentInput>());
  // A simulated app is not given this one, because its `open` would start a real program outside
  // the simulation.
  if (!app.isSimulated()) facilities.offer(std::make_shared<SystemBrowser>());
  facilities.offer(std::make_shared<DeskAlbum>(app));
  facilities.offer(std::make_shared<DeskAudio>(app));
  facilities.offer(std::make_shared<DeskSharing<WeChatSharing>>(app.phone(), "微信", "朋友圈"));
  facilities.offer(std::make_shared<DeskSharing<QQSharing>>(app.phone(), "QQ", "QQ空间"));
  facilities.offer(std::make_shared<DeskCarrier>(app.phone()));
  facilities.offer(std::make_shared<DeskDeviceInfo>(app.phone().device));
  facilities.offer(std::make_shared<DeskPushPermission>(app.phone(), app.hostStore()));
  // Binds the address of the app's location, which must therefore stay in place as long as the
  // alert may call it.
  facilities.offer(std::make_shared<DeskLocationAlert>(
      app.phone(), std::bind_front(&DeskLocation::setPermission, &app.location())));
  facilities.offer(std::make_shared<DeskPictureImport>(app));
}

}  // namespace vexa::desktop
