/*
 * Builds one square avatar cell from three layers and switches them by the item's state. autoInit
 * creates the layers once, the veil and the selection ring hidden; fillData then sets the
 * visibility of both each time, so a cell can be filled again with another item.
 */
#include "pages/view/AvatarCell.h"

namespace vexa {
namespace {

constexpr double kRadius = 20;
constexpr double kRingWidth = 2;
constexpr double kMarkSize = 18;
constexpr Color kVeil = white(0, 0.45);

}  // namespace

void AvatarCell::autoInit(double side) {
  picture_ = ui().image()->fillParent()->contentMode(ContentMode::AspectFill)->bgColor(WHITE_230);
  const auto mark = icon("ic_avatar_select.png")->size(kMarkSize, kMarkSize)->gravity(Gravity::Bottom);
  // The padding keeps the mark clear of the ring and of the rounded corner.
  selection_ = ui().view()->fillParent()->padding(Insets::all(8))->border(kRingWidth, DARK_0)->addView(mark);
  veil_ = veil();
  contentView = ui().view()
                    ->size(side, side)
                    ->addViews({
                        picture_->cornerRadius(kRadius),
                        veil_->cornerRadius(kRadius)->hidden(true),
                        selection_->cornerRadius(kRadius)->hidden(true),
                    });
}

// Also sets stateIcon_ and stateLabel_, which fillData needs later.
Ref<View> AvatarCell::veil() {
  stateIcon_ = ui().image()->size(22, 22)->gravity(Gravity::CenterX);
  stateLabel_ = label({}, 12, WHITE)->gravity(Gravity::CenterX)->marginTop(4);
  const auto state = ui().column()->gravity(Gravity::Center)->addViews({stateIcon_, stateLabel_});
  return ui().view()->fillParent()->bgColor(kVeil)->addView(state);
}

void AvatarCell::fillData(const AvatarItemInfo& item) {
  picture_->image(item.avatarUrl);
  selection_->hidden(!item.selected);

  const bool locked = item.status == AvatarItemInfo::Status::Locked;
  // Veiled for exactly two states, locked and generating.
  veil_->hidden(!locked && item.status != AvatarItemInfo::Status::Generating);
  // Without the veil its icon and text may stay outdated, since both are set anew whenever it
  // shows.
  if (!veil_->isShown()) return;
  stateIcon_->image(context().iconUrl(locked ? "ic_lock.png" : "ic_avatar_prepare.png"));
  stateLabel_->text(locked ? "每日解锁" : "加工中");
}

}  // namespace vexa
