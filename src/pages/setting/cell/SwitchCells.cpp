/*
 * Builds two settings rows whose switch is drawn with pictures. In the first, a tap only hands the
 * state on show to `block`, and the picture changes when `setOpen` brings a new state. The second
 * flips itself, redraws through `bindValue` and then posts the new state as an event.
 */
#include "pages/setting/cell/SwitchCells.h"

namespace vexa::setting {
namespace {

constexpr Size kSwitch{55, 35};
constexpr Timing kSwitchFade{0.2, Easing::InOut};

}  // namespace

void SwitchCell::autoInit(std::string_view title, std::function<void(bool)> block) {
  off_ = icon(Vexa_Icon_Seting_swtch_unselected)->fillParent();
  on_ = icon(Vexa_Icon_Seting_swtch_selected)->fillParent()->alpha(0);
  const auto toggle = ui().view()->size(kSwitch.width, kSwitch.height)->gravity(Gravity::CenterY);
  toggle->onClick(bound([this, block] { block(open_.value_or(false)); }))->addViews({off_, on_});
  contentView =
      cardRow(ui())->addViews({label(title, 16, TITLE_COLOR)->weight(1)->gravity(Gravity::CenterY), toggle});
}

void SwitchCell::setOpen(bool open, bool animated) {
  // `open_` starts empty, which equals neither true nor false, so the first call draws even for
  // false. A repeated state returns here and leaves a running fade alone.
  if (std::exchange(open_, open) == open) return;
  for (const auto& [picture, shown] : {std::pair{on_, open}, {off_, !open}}) {
    picture->stopAnimation();
    // Without animation this is the final alpha, with it the opposite one to fade from: opening
    // sets `on_` to 0 and `off_` to 1, then fades them to 1 and 0.
    picture->alpha(shown != animated);
    if (animated) picture->animateTo({.alpha = shown}, kSwitchFade);
  }
}

void NotificationRichCell::autoInit() {
  picture_ = icon(Vexa_Icon_Seting_swtch_unselected)->size(kSwitch.width, kSwitch.height);
  contentView = cardRow(ui())->addViews({
      label("新消息", 16, TITLE_COLOR)->weight(1)->gravity(Gravity::CenterY),
      picture_->gravity(Gravity::CenterY)->onClick(bound([this] { flip(); })),
  });
}

void NotificationRichCell::bindValue(bool value, bool pushAllowed) {
  pushAllowed_ = pushAllowed;
  open_ = value && pushAllowed;
  picture_->image(
      context().iconUrl(open_ ? Vexa_Icon_Seting_swtch_selected : Vexa_Icon_Seting_swtch_unselected));
}

void NotificationRichCell::flip() {
  if (!pushAllowed_) return;
  bindValue(!open_, true);
  events().postTo(Locales::LUA, "kVexaUpdateNotificationSettings",
                  {{"selectedKey", "message"}, {"selectedValue", open_ ? 1 : 0}});
}

}  // namespace vexa::setting
