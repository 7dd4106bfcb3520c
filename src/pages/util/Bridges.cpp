/*
 * Looks up host facilities by name and keeps the ones found, so that `read` answers from the
 * page's own imports and not from the host's whole list.
 */
#include "pages/util/Bridges.h"

#include <fmt/format.h>

#include "pages/util/Assertion.h"

namespace vexa {

Bridges::Bridges(Phone& phone, const Package& package) : phone_(phone), safe_(package.startUp.safeImport) {
  if (package.startUp.importsAnalyticsBridge) this->import(kAnalyticsUpload);
}

void Bridges::import(std::string_view name) {
  if (!phone_.device.offers.bridgeImport) return;
  const bool isService = name == kAnalyticsUpload || name == kLocation;
  // The two services get a new, empty `Facility` without a search of the host's list, so the
  // failing branch cannot be reached for them.
  if (auto facility = isService ? std::make_shared<Facility>() : phone_.facilities.find(name)) {
    imported_.insert_or_assign(std::string(name), std::move(facility));
  } else {
    ensure(safe_, fmt::format("the host has no bridge named {}", name));
  }
}

Ref<Facility> Bridges::read(std::string_view name) {
  if (safe_ && !isImported(name)) this->import(name);
  const auto found = imported_.find(name);
  return found == imported_.end() ? nullptr : found->second;
}

}  // namespace vexa
