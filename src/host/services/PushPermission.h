#pragma once

#include "host/services/Facilities.h"

namespace vexa {

// Whether the system lets the app push notifications.
class PushPermission : public Facility {
 public:
  static constexpr std::string_view kName = "PushPermission";
  // The global event that tells of a change on iOS. On Android a page looks again when it appears.
  static constexpr char kChanged[] = "RemoteNotificationStateChanged";

  virtual bool isAllowed() const = 0;
  // Opens the system's settings page for the app.
  virtual void openSystemSettings() = 0;

  // On a host without the facility, pushing counts as allowed.
  static bool allowedOn(const Facilities& facilities) {
    const auto permission = facilities.find<PushPermission>();
    return !permission || permission->isAllowed();
  }
  static void openSettingsOn(const Facilities& facilities) {
    if (const auto permission = facilities.find<PushPermission>()) permission->openSystemSettings();
  }
};

}  // namespace vexa
