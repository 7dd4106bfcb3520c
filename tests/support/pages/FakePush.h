#pragma once

#include "host/services/PushPermission.h"
#include "support/host/TestPhone.h"

namespace vexa::test {

struct FakePush : PushPermission {
  bool allowed = true;
  int settingsOpened = 0;

  bool isAllowed() const override { return allowed; }
  void openSystemSettings() override { ++settingsOpened; }

  // The user leaves for the system's settings, changes the permission and comes back.
  void change(TestPhone& phone, bool to) {
    phone.openBlank();
    allowed = to;
    if (phone.host().device.isIos()) phone.post(kChanged);
    phone.back();
  }
};

}  // namespace vexa::test
