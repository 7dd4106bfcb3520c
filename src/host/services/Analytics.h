#pragma once

#include <string_view>

#include "host/value/Value.h"

namespace vexa {

// What the app reports about its own use.
class Analytics {
 public:
  virtual ~Analytics() = default;

  // The analytics upload, by key.
  virtual void upload(std::string_view key, const Map& parameters = {}) = 0;
  // The statistics facility; `kind` names the form of the record (exposure, click, page view, ...).
  virtual void record(std::string_view kind, const Map& record) = 0;
  virtual void remoteLog(std::string_view key, std::string_view content) = 0;
};

}  // namespace vexa
