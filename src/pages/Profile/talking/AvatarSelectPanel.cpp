/*
 * Shows the user's avatars in a grid on a bottom sheet and reports the one that is picked. The
 * owner calls bindData before showAnimation, which gives the panel its own list and the callback
 * for a choice. A tap on a ready avatar goes through selectImage, which updates that list, tells
 * the owner and redraws the grid.
 */
#include "pages/Profile/talking/AvatarSelectPanel.h"

#include "host/ui/ListView.h"
#include "pages/model/OwnAvatars.h"
#include "pages/view/AvatarCell.h"
#include "pages/view/BottomSheet.h"

namespace vexa::profile {
namespace {

constexpr double kPanelHeight = 380;
constexpr double kFadeHeight = 50;
constexpr int kColumns = 4;
constexpr double kGap = 3;
constexpr double kShowDelay = 0.01;

}  // namespace

void AvatarSelectPanel::autoInit() {
  list_ = grid();
  const auto fade = ui().view()->size(kMatch, kFadeHeight)->gravity(Gravity::Bottom);
  fade->gradient(Gradient{PAGE_COLOR.withAlpha(0), PAGE_COLOR});
  sheet_ = make<BottomSheet>(bound([this] { dismissAnimation(); }));
  sheet_->panel->height(kPanelHeight)
      ->addViews({
          sheet_->heading("选择头像"),
          ui().view()->width(kMatch)->weight(1)->marginTop(20)->addViews({list_, fade}),
      });
  contentView = ui().view()->fillParent()->hidden(true)->addView(sheet_);
}

Ref<ListView> AvatarSelectPanel::grid() {
  const double side = (context().kWindowWidth - 30) / kColumns;
  // The bottom padding equals the height of the fade that lies over the list, so the last row can
  // be scrolled clear of it.
  return ui()
      .list()
      ->fillParent()
      ->columns(kColumns)
      ->spacing(kGap, kGap)
      ->padding({0, 13, kFadeHeight, 13})
      ->rowCount(bound([this](size_t) { return avatars_.size(); }))
      ->cell<AvatarCell>("", bound([this, side] { return make<AvatarCell>(side); }),
                         bound([this](AvatarCell& cell, IndexPath at) { cell.fillData(avatars_[at.row]); }))
      ->onSelect(bound([this](IndexPath at) {
        // Avatars in any other state are shown but do not react to a tap.
        if (avatars_[at.row].status == AvatarItemInfo::Status::Ready) selectImage(avatars_[at.row]);
      }));
}

void AvatarSelectPanel::bindData(std::vector<AvatarItemInfo> avatars, Choice onChoice) {
  avatars_ = std::move(avatars);
  onChoice_ = std::move(onChoice);
  list_->reloadData();
}

void AvatarSelectPanel::showAnimation() {
  scope().delay(kShowDelay, bound([this] {
                  contentView->hidden(false);
                  sheet_->slideIn();
                }));
}

void AvatarSelectPanel::dismissAnimation() {
  // Hidden only when the slide has finished, as hiding the content at once would cut the animation
  // off.
  sheet_->slideOut(bound([this] { contentView->hidden(true); }));
}

void AvatarSelectPanel::selectImage(AvatarItemInfo item) {
  // If selectAvatar returns false, the owner is not told and the grid is not redrawn. The item is
  // a copy, so changes to the list do not touch it.
  if (!selectAvatar(avatars_, item)) return;
  onChoice_(item);
  list_->reloadData();
}

}  // namespace vexa::profile
