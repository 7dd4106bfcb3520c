/*
 * Lays out one user as a white rounded row of picture, name and button, and fills it on demand.
 * The row does not know the relation: the caller picks the caption and the action.
 */
#include "pages/Profile/cell/RelationCell.h"

namespace vexa::profile {
namespace {

constexpr double kGap = 3;
constexpr double kAvatarSize = 50;

}  // namespace

void RelationCell::autoInit() {
  avatar_ = ui().image()
                ->size(kAvatarSize, kAvatarSize)
                ->cornerRadius(kAvatarSize / 2)
                ->contentMode(ContentMode::AspectFill)
                ->bgColor(WHITE);
  // The weight gives the name the width left over, which keeps the button at the right edge.
  name_ = label({}, 16, DARK_0, kRelationFont)->weight(1)->margin(Insets::xy(15, 0));
  button_ = label({}, 14, DARK_50, kRelationFont)
                ->size(68, 40)
                ->textAlign(TextAlign::Center)
                ->cornerRadius(15)
                ->border(1.0 / 3, white(0, 0.15));
  // The height of 77 and the top margin of 3 add up to kHeight.
  contentView = ui().row()
                    ->size(kMatch, kHeight - kGap)
                    ->margin({kGap, kGap, 0, kGap})
                    ->padding({.right = 23, .left = 15})
                    ->bgColor(WHITE)
                    ->cornerRadius(25)
                    ->addViews({
                        avatar_->gravity(Gravity::CenterY),
                        name_->gravity(Gravity::CenterY),
                        button_->gravity(Gravity::CenterY),
                    });
}

void RelationCell::fillData(const RelationUser& user, std::string_view caption, Action onButton) {
  avatar_->image(user.profile.avatarBgUrl);
  name_->text(user.profile.name);
  // Visibility is set on each fill, so a row whose button was hidden shows it again for a user
  // with a caption.
  button_->text(caption)->hidden(caption.empty())->onClick(std::move(onButton));
}

}  // namespace vexa::profile
