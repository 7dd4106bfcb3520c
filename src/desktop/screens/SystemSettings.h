#pragma once

#include "desktop/screens/Scaffold.h"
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

class SystemSettings : public Bindable {
 public:
  explicit SystemSettings(Window& window) : window_(window) {}
  void build();

 private:
  Window& window_;
};

}  // namespace vexa::desktop
