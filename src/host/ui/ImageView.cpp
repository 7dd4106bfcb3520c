/*
 * Loads a picture during layout, once the size to show is known, and paints it fitted to the
 * content area. A new address drops the picture and asks for a layout, which starts the load.
 * `generation_` ties an answer to the latest request, so late ones are ignored.
 */
#include "host/ui/ImageView.h"

#include "host/ui/Screen.h"

namespace vexa {

void drawFitted(Canvas& canvas, const Ref<const Picture>& picture, ContentMode mode, const Rect& area,
                const Corners& corners) {
  if (!picture || area.empty()) return;
  const Size natural = picture->size();
  if (natural.width <= 0 || natural.height <= 0) return;

  Rect target = area;
  if (mode != ContentMode::Stretch) {
    // A 200 by 100 picture in a 100 by 100 area has ratios 0.5 and 1: fitting gives 100 by 50 with
    // bands above and below, filling gives 200 by 100 with 50 cut from each side.
    const auto [fit, fill] = std::minmax({area.width / natural.width, area.height / natural.height});
    const double scale = mode == ContentMode::AspectFit ? fit : fill;
    const Size size{natural.width * scale, natural.height * scale};
    target = {area.center().x - size.width / 2, area.center().y - size.height / 2, size.width, size.height};
  }
  canvas.drawPicture(picture, target, area, corners);
}

Ref<ImageView> ImageView::image(std::string_view address) {
  // Only a picture that is present counts as done, so setting the same address again retries a
  // failed load.
  if (picture_ && address == address_) {
    report(true);
    return self();
  }
  address_ = address;
  picture_ = nullptr;
  requested_.reset();
  // Disowns a load still under way, whose callback would otherwise read the emptied `requested_`.
  ++generation_;
  requestLayout();
  return self();
}

Ref<ImageView> ImageView::contentMode(ContentMode value) {
  mode_ = value;
  invalidate();
  return self();
}

Ref<ImageView> ImageView::onLoad(std::function<void(bool)> listener) {
  onLoad_ = std::move(listener);
  return self();
}

Size ImageView::layOutContent(const Limits& room) {
  const Size shown =
      room.width.exact && room.height.exact ? Size{room.width.length, room.height.length} : Size();
  // One that has grown well beyond the size it was loaded for would look blurred.
  const bool outgrown = requested_ && requested_->width > 0 &&
                        (shown.width > requested_->width * 1.25 || shown.height > requested_->height * 1.25);
  // A failed load leaves `requested_` set, so later layouts do not repeat it unless the view
  // outgrows that size.
  if (!address_.empty() && (!requested_ || outgrown)) load(shown);

  const Size children = View::layOutContent(room);
  if (!picture_ || picture_->size().width <= 0 || picture_->size().height <= 0) return children;
  const Size natural = picture_->size();
  // With neither side exact the picture shrinks to the room but never grows: 400 wide in 300 gives
  // 0.75.
  const double scale = room.width.exact    ? room.width.length / natural.width
                       : room.height.exact ? room.height.length / natural.height
                                           : std::min(1.0, room.width.length / natural.width);
  return {natural.width * scale, natural.height * scale};
}

void ImageView::load(Size shown) {
  // Set before the call, because the callback may run inside it and reads this.
  requested_ = shown;
  screen().graphics().loadPicture(address_, shown,
                                  bound([this, generation = ++generation_](Ref<const Picture> picture) {
                                    if (generation != generation_) return;
                                    // A reload at a larger size is not reported again, and if it
                                    // fails the earlier picture stays.
                                    if (!picture_) report(picture != nullptr);
                                    if (picture) picture_ = std::move(picture);
                                    if (requested_->width > 0) {
                                      invalidate();
                                    } else {
                                      requestLayout();
                                    }
                                  }));
}

void ImageView::report(bool ok) {
  if (!onLoad_) return;
  scope().delay(0, bound([this, ok, address = address_] {
                  // The copy lets the listener replace `onLoad_` while it runs; a changed address
                  // drops the report.
                  if (const auto listener = onLoad_; listener && address == address_) listener(ok);
                }));
}

void ImageView::paintContent(Canvas& canvas) {
  // With padding, the picture's edges are not the view's, so the view's corners do not apply.
  drawFitted(canvas, picture_, mode_, contentRect(), box().padding == Insets() ? look().corners : Corners());
}

}  // namespace vexa
