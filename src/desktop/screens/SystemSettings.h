#pragma once

#include "desktop/screens/Scaffold.h"
#include "host/services/LocationAlert.h"
#include "host/services/PushPermission.h"

namespace vexa::desktop {

// The push permission, kept in the host's own store, with a stand-in for the system's page that changes it.
class DeskPushPermission : public PushPermission {
 public:
  static constexpr char kSettingsAction[] = "system_settings";

  DeskPushPermission(Phone& phone, Preferences& store) : phone_(phone), store_(store) {}

  bool isAllowed() const override;
  void openSystemSettings() override;
  // Tells the pages as the platform does.
  void setAllowed(bool allowed);

 private:
  Phone& phone_;
  Preferences& store_;
};

// The alert about the location permission. It leads to the same page, where `setPermission` changes that.
class DeskLocationAlert : public LocationAlert {
 public:
  DeskLocationAlert(Phone& phone, std::function<void(bool granted)> setPermission)
      : setPermission(std::move(setPermission)), phone_(phone) {}

  void show(const Map& alert) override;
  const std::function<void(bool granted)> setPermission;

 private:
  Phone& phone_;
};

// The page with the two switches.
void buildSystemSettings(Window& window);

}  // namespace vexa::desktop
