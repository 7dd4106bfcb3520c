#include "pages/setting/cell/Rows.h"

#include "host/services/Session.h"
#include "pages/model/OwnProfile.h"

namespace vexa::setting {
namespace {

constexpr char kArrow[] = "setting_arrow.png";
constexpr double kArrowSide = 24;
constexpr Size kSwitch{55, 35};
constexpr Timing kSwitchFade{0.2, Easing::InOut};

}  // namespace

void MessageCell::autoInit(std::string_view title, std::string_view message, bool showArrow, Action action) {
  titleLabel = label(title, 16, TITLE_COLOR)->weight(1)->gravity(Gravity::CenterY);
  subTitleLabel = label(message, 14, SUBTITLE_COLOR)->gravity(Gravity::CenterY);
  arrowImgView = icon(kArrow)->size(kArrowSide, kArrowSide)->gravity(Gravity::CenterY)->gone(!showArrow);
  contentView =
      cardRow(ui())->onClick(std::move(action))->addViews({titleLabel, subTitleLabel, arrowImgView});
}

void SettingHeaderCell::autoInit() {
  const auto& user = context().session.user();
  avatar_ = roundAvatar();
  if (!user.avatar.empty()) context().avatar(avatar_, user.avatar);
  name_ = label(user.name, 18, TITLE_COLOR, PF_MEDIUM)->weight(1)->margin(Insets::xy(14, 0));
  contentView = cardRow(ui())->addViews({
      avatar_,
      name_->gravity(Gravity::CenterY),
      label("编辑资料", 14, SUBTITLE_COLOR)->gravity(Gravity::CenterY),
      icon(kArrow)->size(kArrowSide, kArrowSide)->gravity(Gravity::CenterY),
  });
}

void SettingHeaderCell::bindData(std::optional<UserProfile> profile) {
  if (!profile) profile = loadOwnProfile(context());
  if (!profile) return;
  name_->text(profile->name);
  avatar_->image(profile->avatarBgUrl);
}

void SwitchCell::autoInit(std::string_view title, std::function<void(bool)> block) {
  off_ = icon(Vexa_Icon_Seting_swtch_unselected)->fillParent();
  on_ = icon(Vexa_Icon_Seting_swtch_selected)->fillParent()->alpha(0);
  const auto toggle = ui().view()->size(kSwitch.width, kSwitch.height)->gravity(Gravity::CenterY);
  toggle->onClick(bound([this, block] { block(open_.value_or(false)); }))->addViews({off_, on_});
  contentView =
      cardRow(ui())->addViews({label(title, 16, TITLE_COLOR)->weight(1)->gravity(Gravity::CenterY), toggle});
}

void SwitchCell::setOpen(bool open, bool animated) {
  if (std::exchange(open_, open) == open) return;
  for (const auto& [picture, shown] : {std::pair{on_, open}, {off_, !open}}) {
    picture->stopAnimation();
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
