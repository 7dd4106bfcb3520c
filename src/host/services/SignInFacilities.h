#pragma once

#include "host/services/Facilities.h"
#include "host/value/Value.h"

// The optional facilities that signing in uses.
namespace vexa {

// The carriers' one-tap sign-in with the number of the SIM. Both operations answer later.
class CarrierAuth : public Facility {
 public:
  static constexpr std::string_view kName = "CarrierAuth";
  // `type` is 1 for China Mobile, 2 for China Telecom and 3 for China Unicom.
  using NumberCallback = std::function<void(bool success, const std::string& maskedNumber, int type)>;

  virtual void fetchNumber(NumberCallback done) = 0;
  // Gives the carrier's JSON text with the token; never answers when the user cancels.
  virtual void authorise(std::function<void(const std::string& json)> done) = 0;
};

class DeviceInfo : public Facility {
 public:
  static constexpr std::string_view kName = "DeviceInfo";

  // `receive` runs before the call returns.
  virtual void describe(const std::function<void(const Map& description)>& receive) const = 0;
};

}  // namespace vexa
