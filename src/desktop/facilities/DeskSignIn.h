#pragma once

#include "host/navigation/Phone.h"
#include "host/services/SignInFacilities.h"

namespace vexa::desktop {

// A China Mobile SIM with the number of the setting `localCarrierNumber`, for which the local API takes its
// word. Without a number of eleven digits there is no SIM.
class DeskCarrier : public CarrierAuth {
 public:
  explicit DeskCarrier(Phone& phone) : scope_(phone.scope), number_(phone.settings.localCarrierNumber) {}

  void fetchNumber(NumberCallback done) override;
  void authorise(std::function<void(const std::string& json)> done) override;

 private:
  Ref<Scope> scope_;
  std::string number_;
};

class DeskDeviceInfo : public DeviceInfo {
 public:
  explicit DeskDeviceInfo(Device device) : device_(std::move(device)) {}

  void describe(const std::function<void(const Map& description)>& receive) const override;

 private:
  Device device_;
};

}  // namespace vexa::desktop
