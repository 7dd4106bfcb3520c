/*
 * Builds each kind of view on the one Stage that this object holds, which ties them to the same
 * page. The views come back without a parent and show only once they are added to a tree. Text can
 * also be measured without making a view.
 */
#include "host/ui/Ui.h"

#include "host/ui/ListView.h"
#include "host/ui/Screen.h"
#include "host/ui/Spinner.h"
#include "host/ui/TextField.h"
#include "host/ui/VectorPlayer.h"
#include "host/ui/VideoView.h"
#include "host/ui/Wheel.h"

namespace vexa {

Ref<View> Ui::view() const {
  return std::make_shared<View>(stage_);
}

Ref<LinearLayout> Ui::row() const {
  return std::make_shared<LinearLayout>(stage_, Axis::Horizontal);
}

Ref<LinearLayout> Ui::column() const {
  return std::make_shared<LinearLayout>(stage_, Axis::Vertical);
}

Ref<Label> Ui::label(std::string_view text) const {
  // The setter returns the label itself, so its result can be handed straight on.
  return std::make_shared<Label>(stage_)->text(text);
}

Ref<ImageView> Ui::image(std::string_view address) const {
  return std::make_shared<ImageView>(stage_)->image(address);
}

Ref<TextField> Ui::textField() const {
  return std::make_shared<TextField>(stage_);
}

Ref<ScrollView> Ui::scrollView(Axis axis) const {
  return std::make_shared<ScrollView>(stage_, axis);
}

Ref<ListView> Ui::list(Axis axis) const {
  return std::make_shared<ListView>(stage_, axis);
}

Ref<ListView> Ui::pager() const {
  // A pager is no type of its own, but a sideways list with paging switched on.
  return list(Axis::Horizontal)->paging(true);
}

Ref<Wheel> Ui::wheel() const {
  return std::make_shared<Wheel>(stage_);
}

Ref<VideoView> Ui::video() const {
  return std::make_shared<VideoView>(stage_);
}

Ref<VectorPlayer> Ui::vectorPlayer() const {
  return std::make_shared<VectorPlayer>(stage_);
}

Ref<Spinner> Ui::spinner(Color color) const {
  return std::make_shared<Spinner>(stage_, color);
}

Size Ui::measureText(const RichText& text, const Font& font, double maxWidth) const {
  // `lines = 0` lifts the limit on lines, so the height covers the whole text wrapped at
  // `maxWidth`.
  return stage_->screen.graphics().layOut(text, {.font = font, .lines = 0}, maxWidth)->size();
}

}  // namespace vexa
