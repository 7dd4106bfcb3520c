#pragma once

#include <string>

#include "host/services/Facilities.h"

namespace vexa::desktop {

// The desktop's own browser.
class Browser : public Facility {
 public:
  static constexpr std::string_view kName = "Browser";
  virtual void open(const std::string& webUrl) = 0;
};

}  // namespace vexa::desktop
