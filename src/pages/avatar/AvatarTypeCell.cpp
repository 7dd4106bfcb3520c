/*
 * Shows a style group as a heading over a sideways list and passes a tapped avatar to the owner's
 * callback. `fillData` copies the items and keeps the callback; the list then reads `items_` by
 * row, for drawing as well as for taps.
 */
#include "pages/avatar/AvatarTypeCell.h"

#include "host/ui/ListView.h"
#include "pages/view/AvatarCell.h"

namespace vexa::avatar {

void AvatarTypeCell::autoInit() {
  heading_ = label("头像", 14, DARK_50)->width(kMatch)->marginBottom(13);
  list_ = avatarRow()->marginBottom(28);
  contentView = ui().column()->width(kMatch)->addViews({heading_, list_});
}

Ref<ListView> AvatarTypeCell::avatarRow() {
  // With a window 375 wide, `side` is 81.75 and `height` 86.25. The difference, 4.5 at any width,
  // becomes the bottom padding, which leaves the cells their square.
  const double side = (context().kWindowWidth - 48) / 4;
  const double height = (context().kWindowWidth - 30) / 4;
  return ui()
      .list(Axis::Horizontal)
      ->size(kMatch, height)
      ->padding({.bottom = height - side})
      ->spacing(3)
      ->rowCount(bound([this](size_t) { return items_.size(); }))
      ->reuseId([](IndexPath) { return kReuseKind; })
      ->cell<AvatarCell>(kReuseKind, bound([this, side] { return make<AvatarCell>(side); }),
                         bound([this](AvatarCell& cell, IndexPath at) { cell.fillData(items_[at.row]); }))
      ->onSelect(bound([this](IndexPath at) { tapped(items_[at.row]); }));
}

void AvatarTypeCell::fillData(const AvatarStyleGroup& group, Choice onChoice) {
  onChoice_ = std::move(onChoice);
  // A cell that is reused for another group must not show it where the last one was scrolled to.
  if (heading_->text() != group.styleTitle) list_->scrollTo(0);
  // Set after the comparison, which needs the old title. A refill with the same title, as after a
  // choice, keeps its scroll position.
  heading_->text(group.styleTitle);
  items_ = group.styleDetail;
  list_->reloadData();
}

void AvatarTypeCell::tapped(const AvatarItemInfo& item) {
  using enum AvatarItemInfo::Status;
  switch (item.status) {
    case Ready: return onChoice_(item);
    case Generating: return context().Toast("正在制作中，先去看看别的吧", 1);
    case Locked: return context().Toast("每天自动解锁一个风格", 1);
    case Unknown: return;
  }
}

}  // namespace vexa::avatar
