/*
 * Gives the list cells a remembered row, a way to ask for a refresh and a round avatar, and
 * provides the card backgrounds that pages and cells build on. bindData() stores the row that
 * setNeedRefresh() later passes to the callback, so a cell must be bound before it asks.
 */
#pragma once

#include "pages/setting/SettingConstant.h"
#include "pages/util/BaseClass.h"

namespace vexa::setting {

// The base of the package's list cells.
class SettingBaseCell : public BaseView {
 public:
  using Lineage = Extends<SettingBaseCell, BaseClass>;

  void bindData(size_t row) { row_ = row; }
  void cellWillAppear() {}
  void cellDidDisappear() {}
  void selectedCell() {}

  void setNeedRefreshCallback(std::function<void(size_t row)> block) { needRefresh_ = std::move(block); }
  void setNeedRefresh() const {
    // Without a callback the request does nothing.
    if (needRefresh_) needRefresh_(row_);
  }

 protected:
  Ref<ImageView> roundAvatar() const {
    return icon("avatar_placeholder.png")
        ->size(kAvatarSide, kAvatarSide)
        ->cornerRadius(kAvatarSide / 2)
        ->contentMode(ContentMode::AspectFill)
        ->bgColor(WHITE_240)
        ->gravity(Gravity::CenterY);
  }

 private:
  size_t row_ = 0;
  std::function<void(size_t)> needRefresh_;
};

// An empty white row with round corners, as wide as its parent.
inline Ref<LinearLayout> cardRow(const Ui& ui, double height = kRowHeight) {
  return ui.row()
      ->size(kMatch, height)
      ->padding(Insets::xy(kCardInset, 0))
      ->cornerRadius(kCardRadius)
      ->bgColor(CELL_COLOR);
}

inline Ref<LinearLayout> cardColumn(const Ui& ui) {
  // Unlike cardRow(), this sets no height or padding, so the card grows with its rows and each row
  // brings its own inset.
  return ui.column()->width(kMatch)->marginTop(kCardGap)->cornerRadius(kCardRadius)->bgColor(CELL_COLOR);
}

}  // namespace vexa::setting
