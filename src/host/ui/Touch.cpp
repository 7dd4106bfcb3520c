/*
 * Follows one finger from `down` to `up` or `cancel` and decides what it becomes. `down` records
 * the chain of views at that point, and the later steps search it from the inside out. Unless it
 * catches something gliding, a touch begins as a possible tap; it stops being one when a long
 * press finds a taker or the finger passes the slop, and may then scroll a Scroller or select in
 * the focused TextField. A non-empty `samples_` marks a touch in progress.
 */
#include "host/ui/Touch.h"

#include <cmath>

#include "host/ui/Scroller.h"
#include "host/ui/TextField.h"

namespace vexa {
namespace {

// A finger that has moved farther is no longer tapping.
constexpr double kSlop = 8;
constexpr double kLongPressSeconds = 0.5;
// The speed of a drag is that of its last moments.
constexpr double kSpeedWindow = 0.08;
constexpr double kTopSpeed = 6000;

using Chain = std::vector<std::weak_ptr<View>>;

// The innermost view that is a `T` and passes the test. The search ends at one that swallows touches.
template <typename T = View, typename Test>
Ref<T> innermost(const Chain& chain, Test test) {
  for (const auto& link : chain) {
    const auto view = link.lock();
    // A view that has gone or been hidden since the touch began ends the search; the touch does
    // not pass to the views around it.
    if (!view || !view->isOnScreen()) return nullptr;
    if (const auto candidate = std::dynamic_pointer_cast<T>(view); candidate && test(*candidate))
      return candidate;
    // Tested after the match, so a view that swallows touches can still take one itself. The
    // search for a Scroller goes on beyond it, so a drag that starts there can still scroll.
    if (view->handlers().swallows && !std::is_same_v<T, Scroller>) return nullptr;
  }
  return nullptr;
}

Axis mainAxisOf(Point distance) {
  return std::abs(distance.x) > std::abs(distance.y) ? Axis::Horizontal : Axis::Vertical;
}

// The one that can follow; when all are at their ends, the innermost, which bounces.
Ref<Scroller> scrollerFor(const Chain& chain, Axis axis, double distance) {
  const auto following =
      innermost<Scroller>(chain, [&](Scroller& each) { return each.takesDrag(axis, distance); });
  return following ? following
                   : innermost<Scroller>(chain, [&](Scroller& each) { return each.scrollsAlong(axis); });
}

}  // namespace

void Touch::down(Point point) {
  cancel();
  chain_ = chainAt(point);
  start_ = point;
  Scope& scope = screen_.root().scope();
  samples_ = {{scope.clock().now(), point}};

  // A touch on something that glides catches it, and is no tap.
  const auto gliding = [](Scroller& each) {
    const double offset = each.scrollOffset();
    return each.isMoving() && each.scrollsAlong(each.axis()) && offset > each.minOffset() &&
           offset < each.maxOffset();
  };
  if (const auto scroller = innermost<Scroller>(chain_, gliding)) {
    dragged_ = scroller;
    return scroller->beginDrag();
  }

  mayTap_ = true;
  longPress_ = scope.delay(kLongPressSeconds, [this] { longPress(); });
  touched_ = innermost(chain_, [](View& view) { return view.handlers().touch != nullptr; });
  report(TouchPhase::Began);
}

void Touch::move(Point point) {
  if (samples_.empty()) return;
  // Previous minus current, since the offset grows as the finger moves back: from y 100 to 90 is a
  // step of 10. It is taken before old samples are erased, which may leave none.
  const Point step = samples_.back().point - point;
  const double now = screen_.root().scope().clock().now();
  std::erase_if(samples_, [&](const Sample& sample) { return sample.time < now - kSpeedWindow; });
  samples_.push_back({now, point});

  if (const auto scroller = dragged_.lock()) {
    scroller->dragBy(step.along(scroller->axis()));
  } else if (mayTap_ && std::hypot(point.x - start_.x, point.y - start_.y) > kSlop) {
    // Counts from the start, so the content makes up for the slop: from y 100 to 88 it scrolls by
    // 12 at once.
    beginDrag(start_ - point);
  }
  if (const auto field = selecting_.lock()) field->placeCaret(field->fromScreen(point), true);
}

void Touch::up(Point point) {
  // The last stretch counts as a move: it can still turn the touch into a drag, and it adds the
  // final sample for the speed.
  move(point);
  // Emptied here, so that `cancel` below does not end the drag a second time with speed 0.
  if (const auto scroller = std::exchange(dragged_, {}).lock())
    scroller->endDrag(speedAlong(scroller->axis()));
  report(TouchPhase::Ended);

  const auto disabled = [](const std::weak_ptr<View>& link) {
    const auto view = link.lock();
    return view && !view->handlers().enabled;
  };
  const bool taps = mayTap_ && std::ranges::none_of(chain_, disabled);
  // Found before `cancel` clears the chain; the tap itself runs after it, when this touch is over.
  const auto target = innermost(chain_, [&](View& view) { return view.takesTap(view.fromScreen(start_)); });
  cancel();
  if (taps && target) target->tap(target->fromScreen(start_));
}

void Touch::cancel() {
  longPress_.cancel();
  mayTap_ = false;
  chain_.clear();
  samples_.clear();
  selecting_.reset();
  if (const auto scroller = std::exchange(dragged_, {}).lock()) scroller->endDrag(0);
  report(TouchPhase::Cancelled);
}

void Touch::wheel(Point point, Point distance) {
  const Chain chain = chainAt(point);
  const Axis axis = mainAxisOf(distance);
  const double length = distance.along(axis);
  // Most mice have one wheel, which also serves where only sideways scrolling is to be had.
  auto scroller = scrollerFor(chain, axis, length);
  if (!scroller && axis == Axis::Vertical) scroller = scrollerFor(chain, Axis::Horizontal, length);
  if (scroller && length != 0) scroller->nudge(length);
}

Chain Touch::chainAt(Point point) {
  // The hit test goes by the views' frames, so these are brought up to date first.
  screen_.layOut();
  Chain chain;
  for (View* view = screen_.root().hitTest(point); view; view = view->parent()) {
    if (!view->handlers().enabled) return {};
    chain.push_back(Ref<View>(view->shared_from_this(), view));
  }
  return chain;
}

void Touch::beginDrag(Point distance) {
  mayTap_ = false;
  longPress_.cancel();
  const Axis axis = mainAxisOf(distance);

  const auto field = innermost<TextField>(chain_, [](TextField& each) { return each.isFocused(); });
  // A sideways drag in the focused field selects from where the finger went down, even inside a
  // Scroller that moves sideways.
  if (field && axis == Axis::Horizontal) {
    field->placeCaret(field->fromScreen(start_), false);
    selecting_ = field;
  } else if (const auto scroller = scrollerFor(chain_, axis, distance.along(axis))) {
    report(TouchPhase::Cancelled);
    dragged_ = scroller;
    scroller->beginDrag();
    scroller->dragBy(distance.along(axis));
  }
}

void Touch::longPress() {
  const auto view = innermost(chain_, [](View& each) { return each.handlers().longPress != nullptr; });
  // Without a taker the touch can still become a tap or a drag.
  if (!view) return;
  mayTap_ = false;
  view->scope().run(view->handlers().longPress);
}

void Touch::report(TouchPhase phase) {
  const auto view = touched_.lock();
  // The view is forgotten after Ended or Cancelled, so the `cancel` that follows in `up` reports
  // nothing more.
  if (phase != TouchPhase::Began) touched_.reset();
  if (view && view->handlers().touch)
    view->scope().run([handler = view->handlers().touch, phase] { handler(phase); });
}

double Touch::speedAlong(Axis axis) const {
  // After a rest longer than the window only the newest sample is left, and the speed is 0. From y
  // 300 to 260 in 0.05 seconds gives 800.
  const double seconds = samples_.empty() ? 0 : samples_.back().time - samples_.front().time;
  if (seconds <= 0) return 0;
  return std::clamp((samples_.front().point - samples_.back().point).along(axis) / seconds, -kTopSpeed,
                    kTopSpeed);
}

}  // namespace vexa
