#pragma once

#include <cstdint>
#include <functional>

#include "host/services/Analytics.h"
#include "host/services/Files.h"
#include "host/services/Http.h"
#include "host/services/Location.h"
#include "host/services/Preferences.h"
#include "host/services/Session.h"

namespace vexa {

// What every host gives the pages. The host owns them, and keeps them for as long as the phone.
struct Services {
  Http& http;
  Preferences& preferences;
  Session& session;
  Files& files;
  Location& location;
  Analytics& analytics;
  // Uniform bits from a source that the host has seeded.
  std::function<uint64_t()> random;
};

}  // namespace vexa
