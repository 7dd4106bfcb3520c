/*
 * Answers each position request from one fixed place and the stored permission, and hands the
 * result over through Background, so a caller's `done` runs after its request has returned.
 */
#include "desktop/services/DeskLocation.h"

#include "desktop/services/Background.h"

namespace vexa::desktop {
namespace {

constexpr Location::Position kPosition{30.2592, 120.1489};
constexpr std::string_view kPermissionKey = "locationPermission";
constexpr std::string_view kGranted = "granted";
constexpr std::string_view kRefused = "refused";

}  // namespace

Location::Position DeskLocation::lastKnown() const {
  return isRefused() ? Position() : kPosition;
}

// Any age will do, since the result is made anew with the current time.
bool DeskLocation::cachedWithin(double, Result done) {
  update(std::move(done));
  return true;
}

void DeskLocation::update(Result done) {
  // Settled at the call: a permission changed before the delivery does not alter this result.
  const Map result = isRefused() ? Map{{"state", 0}}
                                 : Map{{"state", 1},
                                       {"lat", kPosition.lat},
                                       {"lng", kPosition.lng},
                                       {"lastCacheTime", clock_.epochSeconds()}};
  background_.post([done = std::move(done), result] { done(result); });
}

bool DeskLocation::hasPermission() const {
  // With no stored answer this is true only if `ask` is unset; a stored refusal outweighs both
  // cases.
  return store_.get(kPermissionKey, ask ? "" : kGranted) == kGranted;
}

void DeskLocation::requestPermission(std::function<void(bool)> done) {
  // A user who has answered is not asked again; only setPermission changes the answer.
  if (hasPermission() || isRefused()) {
    return background_.post([done = std::move(done), granted = hasPermission()] { done(granted); });
  }
  ask([this, done = std::move(done)](bool granted) {
    // Saved before `done` runs, so `done` can already request a position.
    setPermission(granted);
    done(granted);
  });
}

void DeskLocation::setPermission(bool granted) {
  store_.save(kPermissionKey, granted ? kGranted : kRefused);
}

bool DeskLocation::isRefused() const {
  return store_.get(kPermissionKey) == kRefused;
}

}  // namespace vexa::desktop
