/*
 * Builds the title row used across the setting pages and the header with the user's avatar and
 * name. Both are assembled once, and their owners change the parts or bind new data later.
 */
#include "pages/setting/cell/Rows.h"

#include "host/services/Session.h"
#include "pages/model/OwnProfile.h"

namespace vexa::setting {
namespace {

constexpr char kArrow[] = "setting_arrow.png";
constexpr double kArrowSide = 24;

}  // namespace

void MessageCell::autoInit(std::string_view title, std::string_view message, bool showArrow, Action action) {
  // The title takes all the spare width, which pushes the message and the arrow to the right edge.
  titleLabel = label(title, 16, TITLE_COLOR)->weight(1)->gravity(Gravity::CenterY);
  subTitleLabel = label(message, 14, SUBTITLE_COLOR)->gravity(Gravity::CenterY);
  arrowImgView = icon(kArrow)->size(kArrowSide, kArrowSide)->gravity(Gravity::CenterY)->gone(!showArrow);
  contentView =
      cardRow(ui())->onClick(std::move(action))->addViews({titleLabel, subTitleLabel, arrowImgView});
}

void SettingHeaderCell::autoInit() {
  const auto& user = context().session.user();
  avatar_ = roundAvatar();
  // Without an avatar in the session the placeholder stays until a profile is bound.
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
  // A given profile wins over the stored one. With neither, the header keeps the session's name
  // and avatar.
  if (!profile) profile = loadOwnProfile(context());
  if (!profile) return;
  name_->text(profile->name);
  avatar_->image(profile->avatarBgUrl);
}

}  // namespace vexa::setting
