/*
 * Keeps the push permission in the store and builds the page on which both permissions are
 * switched. The location alert and openSystemSettings lead there by opening the same action
 * through the navigator. Each switch is given one function to read its state and one to change it,
 * and holds no state itself.
 */
#include "desktop/screens/SystemSettings.h"

namespace vexa::desktop {
namespace {

// Records the refusal, not the permission, so a store in which nobody has refused yet reads as
// allowed.
constexpr char kRefusedKey[] = "pushRefused";

std::string_view switchPicture(bool on) {
  return on ? "switch_on" : "switch_off";
}

Ref<View> switchCard(const Ui& ui, std::string_view title, std::function<bool()> isOn,
                     std::function<void(bool)> turn) {
  const auto toggle = ui.image(switchPicture(isOn()))->size(55, 35);
  const auto flip = toggle->bound([isOn, turn, toggle = toggle.get()] {
    turn(!isOn());
    // Asks isOn again instead of assuming that the turn worked, so the picture shows what is
    // really stored.
    toggle->image(switchPicture(isOn()));
  });
  return card(ui)->onClick(flip)->addView(ui.row()->width(kMatch)->addViews({
      ui.label(title)->font(theme::kRegular, 16)->weight(1)->gravity(Gravity::CenterY),
      toggle,
  }));
}

}  // namespace

bool DeskPushPermission::isAllowed() const {
  return store_.get(kRefusedKey).empty();
}

void DeskPushPermission::openSystemSettings() {
  phone_.navigator.open(Goto{kSettingsAction}.toString());
}

void DeskPushPermission::setAllowed(bool allowed) {
  store_.save(kRefusedKey, allowed ? "" : "1");
  // Announced after saving, so a listener that calls isAllowed gets the new answer. On other
  // platforms than iOS nothing is announced.
  if (phone_.device.isIos()) phone_.events.announce(kChanged);
}

void DeskLocationAlert::show(const Map& alert) {
  // Holds the navigator and not `this`, so the choice does not depend on the alert object still
  // being there. Place 2 is the second button, "去设置".
  const auto onChoice = [&navigator = phone_.navigator](int place) {
    if (place == 2) navigator.open(Goto{DeskPushPermission::kSettingsAction}.toString());
  };
  phone_.overlays.alert(phone_.screen.ui(),
                        {alert["title"].text(), alert["message"].text(), {"取消", "去设置"}, onChoice});
}

void buildSystemSettings(Window& window) {
  const auto& ui = window.ui();
  auto& phone = window.phone();
  // Both desk facilities must be registered before this page is built. The location switch reads
  // from the Location service but writes through the alert's setPermission, so both must work on
  // the same stored answer for the switch to move.
  const auto push = phone.facilities.find<DeskPushPermission>();
  titledBody(window, "系统设置")
      ->addViews({
          switchCard(ui, "允许通知", std::bind_front(&DeskPushPermission::isAllowed, push),
                     std::bind_front(&DeskPushPermission::setAllowed, push)),
          remark(ui, "关闭后，Vexa 将无法向你推送消息")->marginTop(14),
          switchCard(ui, "允许访问位置", std::bind_front(&Location::hasPermission, &phone.services.location),
                     phone.facilities.find<DeskLocationAlert>()->setPermission)
              ->marginTop(24),
          remark(ui, "关闭后，Vexa 将无法查找附近的地点")->marginTop(14),
      });
}

}  // namespace vexa::desktop
