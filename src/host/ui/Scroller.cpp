/*
 * Holds one offset along an axis and moves it by drags, jumps and timed glides, which all end in
 * `setOffset`, where the repaint is asked for and the listeners are told. Touch calls `beginDrag`,
 * `dragBy` and `endDrag` in that order, and the last turns the finger's speed into a glide.
 * `ScrollView` adds the content's length, measured in layout, and then brings the offset back into
 * range.
 */
#include "host/ui/Scroller.h"

#include <cmath>

#include "host/ui/Screen.h"

namespace vexa {
namespace {

// Beyond an end the content follows the finger by this share.
constexpr double kGive = 0.5;
// Momentum carries as far as the finger would have gone in this time.
constexpr double kCarrySeconds = 0.4;
constexpr double kShortGlide = 0.3;
constexpr double kLongGlide = 3 * kCarrySeconds;

}  // namespace

Scroller::Scroller(Ref<Stage> stage, Axis axis) : View(std::move(stage)), axis_(axis) {
  clipAlways();
}

void Scroller::scrollTo(double offset, bool animated) {
  // Pending changes of the content have to be laid out first, or the offset would be clamped to
  // the old length.
  screen().layOut();
  if (animated) return glideTo(clamped(offset), kShortGlide);
  jumpTo(clamped(offset));
}

bool Scroller::takesDrag(Axis axis, double distance) const {
  return scrollsAlong(axis) && (distance > 0 ? offset_ < maxOffset() : offset_ > minOffset() || isPullable());
}

void Scroller::beginDrag() {
  motion_.cancel();
  dragging_ = true;
  scope().run(onDragBegin_);
}

void Scroller::dragBy(double distance) {
  // Works out where the finger is from the halved offset: at -20 it is 40 beyond the start, a
  // further -10 makes it -50, and the offset becomes -25.
  const double finger = clamped(offset_) + (offset_ - clamped(offset_)) / kGive + distance;
  const double beyond = finger - clamped(finger);
  const bool gives = bounces_ || (beyond < 0 && isPullable());
  setOffset(clamped(finger) + (gives ? beyond * kGive : 0));
}

void Scroller::endDrag(double speed) {
  dragging_ = false;
  const double pulled = minOffset() - offset_;
  // Beyond an end there is no momentum, only the way back.
  if (offset_ != clamped(offset_)) speed = 0;
  released();
  if (pulled > 0 && onPulled) scope().run([&, listener = onPulled] { listener(pulled); });

  // The glide starts at the finger's speed: an easing out is three times as fast at first as on average.
  const double target = clamped(restingOffset(offset_ + speed * kCarrySeconds));
  // At a speed of 1000, 400 to go take 1.2 seconds; if the end is 100 away, 0.3.
  const double seconds = speed == 0 ? 0 : 3 * std::abs((target - offset_) / speed);
  glideTo(target, std::clamp(seconds, kShortGlide, kLongGlide));
}

void Scroller::nudge(double distance) {
  jumpTo(clamped(offset_ + distance));
}

void Scroller::jumpTo(double offset) {
  motion_.cancel();
  setOffset(offset);
}

void Scroller::glideTo(double target, double seconds, Action arrived) {
  motion_.cancel();
  const auto rest = [this, target, arrived = std::move(arrived)] {
    setOffset(clamped(std::abs(offset_ - target) < 0.01 ? target : offset_));
    rested();
    if (arrived) arrived();
  };
  if (target == offset_) return rest();

  // By steps rather than to a position, since a list shifts its offset when rows above are measured.
  glided_ = 0;
  // Each step adds only its share: from 0.25 to 0.4 of a distance of 200 it moves by 30. A glide
  // from beyond an end is not clamped, as that would make it jump to the end at once.
  const auto step = [this, distance = target - offset_,
                     inRange = offset_ == clamped(offset_)](double progress) {
    const double next = offset_ + distance * (progress - std::exchange(glided_, progress));
    setOffset(inRange ? clamped(next) : next);
  };
  motion_ = scope().animate({seconds, Easing::Out}, bound(step), bound(rest));
}

void Scroller::keepInRange() {
  // A layout during a drag or a glide must not snap back what is pulled beyond an end.
  if (!isMoving()) setOffset(clamped(offset_));
}

void Scroller::setOffset(double offset) {
  if (std::exchange(offset_, offset) == offset) return;
  invalidate();
  scrolled();
  if (onScroll_) scope().run([listener = onScroll_, offset] { listener(offset); });
}

double Scroller::clamped(double offset) const {
  return std::max(minOffset(), std::min(offset, maxOffset()));
}

double ScrollView::maxOffset() const {
  return std::max(0.0, contentLength_ + box().padding.along(axis_) - viewport());
}

Size ScrollView::layOutContent(const Limits& room) {
  // Along the axis the children get unlimited room, across it what there is.
  const Size content = View::layOutContent(oriented<Limits>(axis_, Limit(), room.along(across(axis_))));
  contentLength_ = content.along(axis_);
  return content;
}

void ScrollView::arrange(const Rect& content) {
  const Size size = oriented<Size>(axis_, std::max(contentLength_, content.size().along(axis_)),
                                   content.size().along(across(axis_)));
  View::arrange({content.x, content.y, size.width, size.height});
  keepInRange();
}

}  // namespace vexa
