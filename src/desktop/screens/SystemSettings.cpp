#include "desktop/screens/SystemSettings.h"

namespace vexa::desktop {
namespace {

constexpr char kRefusedKey[] = "pushRefused";

std::string_view switchPicture(bool on) {
  return on ? "switch_on" : "switch_off";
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
  if (phone_.device.isIos()) phone_.events.announce(kChanged);
}

void SystemSettings::build() {
  const auto& ui = window_.ui();
  const auto permission = window_.phone().facilities.find<DeskPushPermission>();
  const auto toggle = ui.image(switchPicture(permission->isAllowed()))->size(55, 35);
  const auto flip = toggle->bound([permission, toggle = toggle.get()] {
    permission->setAllowed(!permission->isAllowed());
    toggle->image(switchPicture(permission->isAllowed()));
  });
  titledBody(window_, "系统设置")
      ->addViews({
          card(ui)->onClick(flip)->addView(ui.row()->width(kMatch)->addViews({
              ui.label("允许通知")->font(theme::kRegular, 16)->weight(1)->gravity(Gravity::CenterY),
              toggle,
          })),
          remark(ui, "关闭后，Vexa 将无法向你推送消息")->marginTop(14),
      });
}

}  // namespace vexa::desktop
