#include "desktop/facilities/DesktopFacilities.h"

#include "desktop/app/App.h"
#include "desktop/facilities/SystemBrowser.h"

namespace vexa::desktop {

void offerFacilities(App& app) {
  auto& facilities = app.phone().facilities;
  if (!app.isSimulated()) facilities.offer(std::make_shared<SystemBrowser>());
}

}  // namespace vexa::desktop
