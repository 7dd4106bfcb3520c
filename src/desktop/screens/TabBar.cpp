/*
 * Lays out equal columns of picture and title, and keeps both views of each so that select can
 * restyle them later. No tab is lit until select has been called.
 */
#include "desktop/screens/TabBar.h"

#include "desktop/screens/Theme.h"

namespace vexa::desktop {

TabBar::TabBar(const Ui& ui, const std::vector<Item>& items, double bottomInset) {
  const auto row = ui.row()->size(kMatch, kHeight);
  for (const auto& [title, icon, onTap] : items) {
    // The reference holds only until the next emplace_back, so it is used within this pass alone.
    const auto& button = buttons_.emplace_back(
        Button{icon, ui.image(icon)->size(26, 26)->marginTop(7)->gravity(Gravity::CenterX),
               ui.label(title)->font(theme::kRegular, 11)->marginTop(1)->gravity(Gravity::CenterX)});
    row->addView(
        ui.column()->weight(1)->height(kMatch)->onClick(onTap)->addViews({button.picture, button.title}));
  }
  root_ = ui.view()
              ->size(kMatch, kHeight + bottomInset)
              ->gravity(Gravity::Bottom)
              ->bgColor(theme::kCard)
              ->swallowsTouches()
              ->addViews({row, ui.view()->size(kMatch, 0.5)->bgColor(theme::kHairline)});
}

void TabBar::select(size_t index) {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const auto& [icon, picture, title] = buttons_[i];
    // The plain name is kept in the button, so "home" gives "home_on" however often it is
    // selected. An index past the end lights none.
    picture->image(i == index ? icon + "_on" : icon);
    title->textColor(i == index ? theme::kInk : theme::kSoftInk);
  }
}

}  // namespace vexa::desktop
