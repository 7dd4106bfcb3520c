/*
 * Shows the current page of a pager by sliding a thumb along a track. `resetSection` sets how many
 * pages share the track and then hands over to `resetPosition`, which does the moving.
 */
#include "pages/view/ScrollIndicator.h"

namespace vexa {
namespace {

constexpr double kThickness = 2;
constexpr Timing kMove{.duration = 0.2, .easing = Easing::InOut};

}  // namespace

void ScrollIndicator::autoInit(double trackWidth) {
  thumb = ui().view()->size(trackWidth, kThickness)->cornerRadius(kThickness / 2)->bgColor(WHITE);
  contentView = ui().view()
                    ->size(trackWidth, kThickness)
                    ->gravity(Gravity::Bottom | Gravity::CenterX)
                    ->cornerRadius(kThickness / 2)
                    ->bgColor(WHITE_255_30)
                    ->addView(thumb);
}

void ScrollIndicator::resetSection(size_t count, size_t position, bool animated) {
  if (count < 1) return;
  count_ = count;
  thumb->width(contentView->box().width / count);
  // Comes last, because it checks the position against `count_` and multiplies the thumb's width:
  // with 3 pages on a track of 60, position 3 puts a thumb of 20 at 40.
  resetPosition(position, animated);
}

void ScrollIndicator::resetPosition(size_t position, bool animated) {
  if (position < 1 || position > count_) return;
  const double left = thumb->box().width * (position - 1);
  thumb->stopAnimation();
  if (animated) {
    thumb->animateTo({.offset = Point{left, 0}}, kMove);
  } else {
    thumb->offset(left, 0);
  }
}

}  // namespace vexa
