/*
 * Stacks an image inside a tappable container of fixed size and swaps the image's address as the
 * selection changes. The dot is a third view, built when first asked for and then attached or
 * detached.
 */
#include "pages/view/Button.h"

namespace vexa {

void Button::autoInit(double width, double height, Action block) {
  imageView = ui().image()->size(width, height)->gravity(Gravity::Center);
  contentView = ui().view()->size(width, height)->onClick(std::move(block))->addView(imageView);
}

Ref<Button> Button::setImage(std::string img, std::string selImg) {
  normalImageUrl_ = std::move(img);
  selectedImageUrl_ = std::move(selImg);
  imageView->image(normalImageUrl_);
  return refTo(this);
}

Ref<Button> Button::setSelected(bool sel) {
  selected = sel;
  // Reads the addresses that `setImage` stored, so that call comes first.
  imageView->image(sel && !selectedImageUrl_.empty() ? selectedImageUrl_ : normalImageUrl_);
  return refTo(this);
}

Ref<Button> Button::setImageSize(double width, double height) {
  imageView->size(width, height);
  return refTo(this);
}

void Button::showDot(double width) {
  if (!dot) {
    // The box is read only while the dot is made; a later `setImageSize` does not move it.
    const Box& image = imageView->box();
    dot = ui().view()
              ->size(width, width)
              ->cornerRadius(width / 2)
              ->bgColor(CLR_248_85_67)
              ->gravity(Gravity::Center)
              ->marginLeft(image.width / 2 - width / 4)
              ->marginBottom(image.height / 2 - width / 4);
  }
  // Detaching first keeps a repeated call from adding the same dot twice.
  contentView->addView(dot->removeFromSuper());
}

void Button::hiddenDot() {
  if (dot) dot->removeFromSuper();
}

}  // namespace vexa
