#pragma once

#include "host/services/Facilities.h"
#include "host/value/Value.h"

namespace vexa {

// Tells the user that the app may not use their location, and leads them to the system's settings.
class LocationAlert : public Facility {
 public:
  static constexpr std::string_view kName = "LocationAlert";

  // {"state", "title", "message"}
  virtual void show(const Map& alert) = 0;
};

}  // namespace vexa
