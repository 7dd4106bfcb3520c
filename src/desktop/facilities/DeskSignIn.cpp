/*
 * Plays the carrier and describes the device for sign-in. Carrier answers come from a zero delay
 * on the scope, after the call has returned.
 */
#include "desktop/facilities/DeskSignIn.h"

#include "host/value/Json.h"

namespace vexa::desktop {
namespace {

constexpr int kChinaMobile = 1;
constexpr size_t kNumberLength = 11;

}  // namespace

void DeskCarrier::fetchNumber(NumberCallback done) {
  // Only the length decides: "12345678901" is shown as "123****8901", and any other length reports
  // failure with an empty number.
  const bool hasSim = number_.size() == kNumberLength;
  const auto masked = hasSim ? std::string(number_).replace(3, 4, "****") : "";
  scope_->delay(0, [done, hasSim, masked] { done(hasSim, masked, kChinaMobile); });
}

void DeskCarrier::authorise(std::function<void(const std::string&)> done) {
  scope_->delay(0, std::bind_front(done, toJson(Map{{"token", "local-carrier:" + number_}})));
}

void DeskDeviceInfo::describe(const std::function<void(const Map&)>& receive) const {
  receive({{"os", device_.isIos() ? "ios" : "android"},
           {"osVersion", device_.systemVersion},
           {"model", "desktop"}});
}

}  // namespace vexa::desktop
