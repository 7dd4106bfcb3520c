#include "pages/util/LocationUtils.h"

#include <fmt/format.h>

#include "host/services/MinorFacilities.h"
#include "pages/util/PageContext.h"
#include "pages/util/TableUtils.h"

namespace vexa {
namespace {

constexpr double kOldestReportedPosition = 900;
constexpr std::string_view kPopupPath = "/v4/feed/nearby/popup/operate";

bool isLocated(const Map& result) {
  return result["state"] == 1;
}

std::optional<Position> positionOf(const Map& result) {
  Position position{result["lat"].toText(), result["lng"].toText()};
  if (!isLocated(result) || position.lat.empty() || position.lng.empty()) return std::nullopt;
  return position;
}

void updatePosition(PageContext& context, LocationUtils::Completion complete) {
  context.phone.services.location.update(context.window.scope().guard([complete](const Map& result) {
    if (complete) complete(isLocated(result) ? Value(tables::mapToTable(result)) : Value());
  }));
}

}  // namespace

LocationUtils::LocationUtils(PageContext& context) : context_(context) {
  if (context.IS_IOS && context.package.location.importsBridgeOnIos)
    context.bridges.import(Bridges::kLocation);
}

Position LocationUtils::getLocation() const {
  const auto known = context_.phone.services.location.lastKnown();
  Position position{numberText(known.lat), numberText(known.lng)};
  if (context_.package.location.logsPosition) {
    context_.print(fmt::format("========location=== {}, {}", position.lat, position.lng));
  }
  return position;
}

void LocationUtils::refreshLocation(Completion complete) const {
  if (const auto mode = context_.phone.facilities.find<GuestMode>(); mode && mode->isGuest()) return;
  auto answer = [&context = context_, complete](const Map& result) {
    const auto position = positionOf(result);
    if (!position) return updatePosition(context, complete);
    if (complete) complete(Table{{"lat", position->lat}, {"lng", position->lng}});
  };
  context_.phone.services.location.cached(kCachedPositionType, context_.window.scope().guard(answer));
}

void LocationUtils::refreshLocationWithTime(double seconds, TimedCompletion complete) const {
  auto answer = [complete](const Map& result) {
    const auto position = positionOf(result);
    if (complete) complete(position, position ? result["lastCacheTime"] : Value(), position.has_value());
  };
  if (!context_.phone.services.location.cachedWithin(seconds, context_.window.scope().guard(answer)))
    answer({});
}

void LocationUtils::update(Completion complete) const {
  updatePosition(context_, std::move(complete));
}

void LocationUploadHelper::requestToUpLoadLocationInfo(std::string action, const Value& site_id,
                                                       std::string url,
                                                       HttpRequestManager::Completion response) const {
  if (url.empty()) url = context_.settings.apiBaseUrl + std::string(kPopupPath);
  auto report = [=, &context = context_](const Map& result) {
    if (!isLocated(result)) return;
    const Map parameters{
        {"lat", result["lat"].toText()},
        {"lng", result["lng"].toText()},
        {"operation", action},
        {"locateTime", numberText(std::trunc(result["lastCacheTime"].toNumber().value_or(0)))},
        {"siteId", site_id}};
    context.HttpRequestManager.post(url, parameters, response, Alerts::Off);
  };
  context_.phone.services.location.cachedWithin(kOldestReportedPosition,
                                                context_.window.scope().guard(report));
}

}  // namespace vexa
