/*
 * Shows the pictures in a pager that fills the window, with the title bar and the save button laid
 * over it. The list is read once, on construction; page changes update the position label, and
 * saving asks the pager for its page at the moment of the tap.
 */
#include "desktop/screens/PhotoBrowser.h"

#include <fmt/format.h>

#include "host/services/Album.h"
#include "host/ui/ListView.h"

namespace vexa::desktop {

void PhotoBrowser::build() {
  const auto& ui = window_.ui();
  const auto& device = window_.phone().device;
  // These callbacks capture copies of the count and the list, so they need nothing from this
  // object; those that do go through bound().
  pager_ = ui.pager()
               ->fillParent()
               ->rowCount([count = pics_.size()](size_t) { return count; })
               ->cell<ImageView>(
                   "", [ui] { return ui.image(); },
                   [pics = pics_](ImageView& page, IndexPath at) { page.image(pics[at.row].text()); })
               ->onPageChanged(bound([this](size_t page) { showPosition(page); }))
               ->onClick(closing(window_));
  position_ = ui.label()->textColor(theme::kCard);

  window_.setStatusBarStyle(StatusBarStyle::Light);
  window_.view()
      ->bgColor(Color::grey(0))
      ->addViews({
          pager_,
          titleBar(window_, position_, "back_white"),
          saveButton()
              ->marginBottom(device.homeIndicatorHeight + 30)
              ->hidden(window_.extras()["canSave"] != 1),
      });

  const auto wanted = static_cast<size_t>(window_.extras()["index"].whole());
  // The index counts from 0, and one past the end falls back to the first picture: of 3 pictures,
  // 2 is kept and 3 becomes 0.
  const size_t first = wanted < pics_.size() ? wanted : 0;
  pager_->scrollToPage(first);
  // Fills in the label directly, so that it does not depend on the scroll reporting a page change.
  showPosition(first);
}

Ref<View> PhotoBrowser::saveButton() {
  return mainButton(window_.ui(), "保存图片")
      ->width(140)
      ->gravity(Gravity::Bottom | Gravity::CenterX)
      ->bgColor(Color::grey(255, 0.16))
      ->onClick(bound([this] {
        // Where there is no album, the tap does nothing.
        if (const auto album = window_.phone().facilities.find<Album>())
          album->savePicture(pics_[pager_->page()].text());
      }));
}

void PhotoBrowser::showPosition(size_t page) {
  // Page 0 of 3 reads "1 / 3". An empty list would read "1 / 0", so the label is hidden then.
  position_->text(fmt::format("{} / {}", page + 1, pics_.size()))->hidden(pics_.empty());
}

}  // namespace vexa::desktop
