#pragma once

#include <functional>

#include "host/services/Analytics.h"

namespace vexa::desktop {

// The desktop reports to nobody: what the pages record goes to `onEntry`, if that is set, and no further.
struct AnalyticsSink : Analytics {
  // A statistics record has its kind for a key.
  std::function<void(std::string_view key, const Map& parameters)> onEntry;

  void upload(std::string_view key, const Map& parameters) override {
    if (onEntry) onEntry(key, parameters);
  }
  void record(std::string_view kind, const Map& record) override { upload(kind, record); }
  void remoteLog(std::string_view, std::string_view) override {}
};

}  // namespace vexa::desktop
