/*
 * Builds the blacklist's explanatory header and the row for one blocked user. A row is built once
 * with empty labels and filled by bindData(), possibly many times as the list reuses it. The
 * button hands the bound user's id to the callback given at creation.
 */
#include "pages/setting/cell/BlackItemCell.h"

#include "pages/view/Buttons.h"

namespace vexa::setting {
namespace {

constexpr double kCardHeight = 90;
constexpr Size kButton{104, 40};

}  // namespace

void BlackItemHeaderCell::autoInit() {
  contentView = label("黑名单用户无法查看你发布的动态，他发的内容不会出现在动态列表，也无法向你发送消息", 13,
                      SUBTITLE_COLOR)
                    ->lines(0)
                    ->lineSpacing(3)
                    ->textAlign(TextAlign::Center)
                    ->height(height)
                    ->padding(Insets::xy(35, 0));
}

void BlackItemCell::autoInit(std::function<void(const std::string&)> block) {
  avatar_ = roundAvatar();
  name_ = label("", 16, TITLE_COLOR);
  time_ = label("", 12, white(0, 0.3))->marginTop(4);
  // userId_ is read at the moment of the click, not when the cell is built, so a reused cell
  // unblocks the user it shows now.
  const auto button =
      outlinedButton(ui(), "移出黑名单", kButton, 14)->onClick(bound([this, block] { block(userId_); }));
  contentView = cardRow(ui(), kCardHeight)
                    ->marginBottom(kCardGap)
                    ->addViews({
                        avatar_,
                        ui().column()
                            ->weight(1)
                            ->margin(Insets::xy(12, 0))
                            ->gravity(Gravity::CenterY)
                            ->addViews({name_, time_}),
                        button,
                    });
}

void BlackItemCell::bindData(const RelationUser& user, size_t row) {
  // The base's one-argument bindData() is hidden by this one and must be named in full to store
  // the row.
  SettingBaseCell::bindData(row);
  userId_ = user.userId;
  avatar_->image(user.profile.avatarBgUrl);
  name_->text(user.profile.name);
  time_->text(user.timeDesc);
}

}  // namespace vexa::setting
