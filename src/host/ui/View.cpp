/*
 * Keeps a tree of views and carries layout, painting and touches through it. A change marks the
 * path up to the root; `layOut` then sizes a view from the limits its parent gives, and `arrange`
 * places its children. `paint` and `hitTest` walk the same tree with the same transform, so a
 * touch lands on what is seen. Children are owned through `children_`, while `parent_` is a bare
 * pointer that must be cleared whenever the two part.
 */
#include "host/ui/View.h"

#include <cmath>
#include <numbers>

#include "host/ui/Screen.h"

namespace vexa {
namespace {

// A `wanted` of 0 or more is a length and gives an exact limit; below that the room decides, and
// kMatch is exact only if the room is. The minimum wins over the maximum: 50 wanted with min 80
// and max 60 gives 80.
Limit limitFor(double wanted, double min, double max, const Limit& room) {
  const auto within = [&](double length) { return std::max(min, std::min(length, max)); };
  if (wanted >= 0) return Limit::exactly(within(wanted));
  return {within(room.length), wanted == kMatch && room.exact};
}

Point rotated(Point point, double degrees) {
  if (degrees == 0) return point;
  const double angle = degrees * std::numbers::pi / 180;
  return {point.x * std::cos(angle) - point.y * std::sin(angle),
          point.x * std::sin(angle) + point.y * std::cos(angle)};
}

bool isWarped(const Look& look) {
  return look.rotation != 0 || look.scale != Point{1, 1};
}

}  // namespace

View::View(Ref<Stage> stage) : stage_(std::move(stage)) {}

View::~View() {
  animation_.cancel();
  // A child may outlive this view if someone else holds it, and must not keep a dangling parent.
  for (const auto& child : children_) child.view->parent_ = nullptr;
}

// The tree.

bool View::isOnScreen() const {
  // Each view up to the top must be shown, and the top must be a root; a tree that is attached to
  // none is not on the screen.
  return isShown() && (parent_ ? parent_->isOnScreen() : isRoot_);
}

Ref<View> View::superview() const {
  return parent_ && !placedByToolkit_ ? refTo(parent_) : nullptr;
}

std::vector<Ref<View>> View::allSubviews() const {
  std::vector<Ref<View>> views;
  for (const auto& child : children_) {
    if (!child.view->placedByToolkit_) views.push_back(child.view);
  }
  return views;
}

void View::place(Child child, size_t index, bool byToolkit) {
  if (!child.view) {
    if (!byToolkit)
      scope().console().log("the child is not a table, or it has no content view named：contentView");
    return;
  }
  // A view cannot go into itself or into one of its own descendants, as that would close a circle.
  for (const View* above = this; above; above = above->parent_) {
    if (above == child.view.get()) return;
  }
  if (View* earlier = child.view->parent_) {
    // The object kept with the view moves along with it, unless the caller brings a new one.
    if (!child.object) child.object = std::ranges::find(earlier->children_, child.view, &Child::view)->object;
    earlier->takeOut(*child.view);
  }
  child.view->parent_ = this;
  child.view->placedByToolkit_ = byToolkit;
  // The index is limited only now, since the view may have come out of this same list: moving one
  // of three children to index 3 puts it last, at 2.
  children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
  requestLayout();
}

void View::placeAll(std::initializer_list<Child> children) {
  for (const auto& child : children) {
    // The first entry with neither view nor object ends the list, and those after it are not
    // added. One with only an object goes on to `place`, which logs it.
    if (!child.view && !child.object) return;
    place(child, children_.size(), false);
  }
}

void View::takeOut(View& child) {
  const auto found = std::ranges::find(children_, &child, [](const Child& each) { return each.view.get(); });
  if (found == children_.end()) return;
  // Let go of last, since a view object's destructor may change the tree.
  const Child removed = std::move(*found);
  children_.erase(found);
  child.parent_ = nullptr;
  requestLayout();
}

// Coordinates.

Point View::toParent(Point point) const {
  if (isWarped(look_)) {
    // Scales and then turns about the centre, in keeping with `paint`. In a view of 100 by 100 at
    // scale 2, the point (60, 50) lies (10, 0) from the centre and lands on (70, 50).
    const Point centre = bounds().center();
    point = point - centre;
    point = rotated({point.x * look_.scale.x, point.y * look_.scale.y}, look_.rotation) + centre;
  }
  return point + frame_.origin() + look_.offset;
}

Point View::fromParent(Point point) const {
  point = point - frame_.origin() - look_.offset;
  if (!isWarped(look_)) return point;
  const Point centre = bounds().center();
  // Undoes `toParent` in reverse order: first the turn, then the scale.
  point = rotated(point - centre, -look_.rotation);
  return Point{point.x / look_.scale.x, point.y / look_.scale.y} + centre;
}

Point View::toScreen(Point point) const {
  point = toParent(point);
  // The parent's children are drawn moved back by its content shift, so it comes off on the way up
  // and is added on the way down.
  return parent_ ? parent_->toScreen(point - parent_->contentShift()) : point;
}

Point View::fromScreen(Point point) const {
  return fromParent(parent_ ? parent_->fromScreen(point) + parent_->contentShift() : point);
}

Rect View::toScreen(const Rect& rect) const {
  // A turned rectangle needs all four corners; the result is the upright box around them.
  const Point a = toScreen(rect.origin());
  const Point b = toScreen(Point{rect.right(), rect.y});
  const Point c = toScreen(Point{rect.x, rect.bottom()});
  const Point d = toScreen(Point{rect.right(), rect.bottom()});
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
  return {left, top, right - left, bottom - top};
}

// Layout.

void View::requestLayout() {
  // Marks the whole path to the top, since `layOut` skips views that are not marked. Only the
  // views above count for `seen`: when this one has just been hidden, its siblings may still have
  // to move.
  bool seen = true;
  View* view = this;
  for (; view->parent_; view = view->parent_) {
    view->needsLayout_ = true;
    seen &= view->parent_->isShown();
  }
  view->needsLayout_ = true;
  if (seen && view->isRoot_) screen().invalidate();
}

Size View::measure(Size room) {
  // An infinite length leaves the size to the content; a finite one is taken as exact.
  const auto limit = [](double length) { return Limit{length, std::isfinite(length)}; };
  const Size size = layOut(limitsIn({limit(room.width), limit(room.height)}));
  // The room given here may differ from what the parent would give, so the parent lays out again.
  if (parent_) parent_->requestLayout();
  return size;
}

Limits View::limitsIn(const Limits& room) const {
  // Margins come off the room first: with 300 exact and margins of 20 in all, kMatch gives 280.
  return {limitFor(box_.width, box_.min.width, box_.max.width,
                   room.width.less(box_.margin.along(Axis::Horizontal))),
          limitFor(box_.height, box_.min.height, box_.max.height,
                   room.height.less(box_.margin.along(Axis::Vertical)))};
}

Size View::layOut(const Limits& limits) {
  if (!needsLayout_ && limits == laidOutFor_) return frame_.size();
  // Cleared before the work, so a request made during layout stays set for the next pass.
  needsLayout_ = false;
  laidOutFor_ = limits;

  const Size padding{box_.padding.along(Axis::Horizontal), box_.padding.along(Axis::Vertical)};
  const Size content = layOutContent({limits.width.less(padding.width), limits.height.less(padding.height)});
  frame_.width = limits.width.fit(std::max(content.width + padding.width, box_.min.width));
  frame_.height = limits.height.fit(std::max(content.height + padding.height, box_.min.height));
  // Children are placed last, once the size they align to is settled.
  arrange(contentRect());
  return frame_.size();
}

void View::moveTo(Point origin) {
  frame_.x = origin.x;
  frame_.y = origin.y;
}

Size View::layOutContent(const Limits& room) {
  // Children lie on top of one another, so the content is as large as the largest child with its
  // margins, taken separately for width and height.
  Size content;
  forEachInLayout([&](View& child) {
    const Size size = child.layOut(child.limitsIn(room));
    content.width = std::max(content.width, size.width + child.box_.margin.along(Axis::Horizontal));
    content.height = std::max(content.height, size.height + child.box_.margin.along(Axis::Vertical));
  });
  return content;
}

void View::arrange(const Rect& content) {
  forEachInLayout([&](View& child) {
    // The content's size is final now, so children that match it can get an exact length even
    // where the first pass had none to give.
    stretch(child, child.limitsIn({Limit::exactly(content.width), Limit::exactly(content.height)}));
    child.moveTo({aligned(child, Axis::Horizontal, content.x, content.width),
                  aligned(child, Axis::Vertical, content.y, content.height)});
  });
}

void View::stretch(View& child, const Limits& limits) {
  const auto differs = [&](Axis axis) {
    const Limit& limit = limits.along(axis);
    // The tolerance keeps rounding errors from causing another layout.
    return limit.exact && std::abs(limit.length - child.frame_.size().along(axis)) > 1e-6;
  };
  if (differs(Axis::Horizontal) || differs(Axis::Vertical)) child.layOut(limits);
}

double View::aligned(const View& child, Axis axis, double from, double room) {
  const Insets& margin = child.box_.margin;
  const double spare = room - child.frame_.size().along(axis);
  // The vertical bits sit two places above the horizontal ones; shifted down, they fit the same
  // three cases.
  const int gravity = static_cast<int>(child.box_.gravity) >> (axis == Axis::Horizontal ? 0 : 2);
  switch (static_cast<Gravity>(gravity & static_cast<int>(Gravity::CenterX))) {
    case Gravity::Right: return from + spare - margin.after(axis);
    // Margins move a centred child by their full difference: 100 wide in a room of 200, with 10
    // before and 0 after, it starts at 60.
    case Gravity::CenterX: return from + spare / 2 + margin.before(axis) - margin.after(axis);
    default: return from + margin.before(axis);
  }
}

// Painting.

void View::invalidate() {
  if (isOnScreen()) screen().invalidate();
}

void View::lookChanged() {
  // Through the parent, since this view may just have been hidden.
  (parent_ ? parent_ : this)->invalidate();
}

void View::paint(Canvas& canvas) {
  if (!isShown() || look_.alpha <= 0 || look_.scale.x == 0 || look_.scale.y == 0) return;
  canvas.save();
  canvas.translate(frame_.origin() + look_.offset);
  if (isWarped(look_)) {
    canvas.translate(bounds().center());
    canvas.rotate(look_.rotation);
    canvas.scale(look_.scale.x, look_.scale.y);
    canvas.translate(Point() - bounds().center());
  }
  if (look_.alpha < 1) canvas.multiplyAlpha(look_.alpha);

  // Painted before the clip, which would otherwise cut off the shadow outside the bounds.
  paintGround(canvas);
  if (look_.clips) canvas.clip(bounds(), look_.corners);
  paintContent(canvas);
  const Point shift = contentShift();
  canvas.translate(Point() - shift);
  for (const auto& child : children_) child.view->paint(canvas);
  // Drawn after the children so that it lies over them, and moved by the shift to make up for the
  // translation above, so it stays put while the content scrolls.
  if (look_.borderWidth > 0)
    canvas.stroke(bounds().moved(shift), look_.corners, look_.borderWidth, look_.borderColor);
  canvas.restore();
}

void View::paintGround(Canvas& canvas) const {
  if (bounds().empty()) return;
  if (look_.shadow) canvas.dropShadow(bounds(), look_.corners, *look_.shadow);
  if (look_.background.alpha > 0) canvas.fill(bounds(), look_.corners, look_.background);
  if (look_.gradient) canvas.fill(bounds(), look_.corners, *look_.gradient);
}

Timer View::animateTo(const Pose& pose, Timing timing, Action done) {
  // A new animation replaces the one running, even if it changes other properties; those stay
  // where they had got to.
  animation_.cancel();
  const auto frame = [this, pose, from = look_](double t) {
    const auto between = [t](double a, double b) { return std::lerp(a, b, t); };
    // `std::lerp` goes beyond its ends when `t` leaves 0 to 1, so alpha has to be held in range.
    if (pose.alpha) alpha(std::clamp(between(from.alpha, *pose.alpha), 0.0, 1.0));
    if (pose.offset) offset(between(from.offset.x, pose.offset->x), between(from.offset.y, pose.offset->y));
    if (pose.scale) scale(between(from.scale.x, *pose.scale), between(from.scale.y, *pose.scale));
    if (pose.rotation) rotation(between(from.rotation, *pose.rotation));
  };
  return animation_ = scope().animate(timing, bound(frame), std::move(done));
}

// Touch.

View* View::hitTest(Point point) {
  if (!isShown() || !handlers_.touchable || look_.alpha <= 0) return nullptr;
  point = fromParent(point);
  const bool inside = bounds().contains(point);
  // Without clipping, children that reach outside these bounds can still be hit.
  if (look_.clips && !inside) return nullptr;
  // From last to first, since later children are painted over earlier ones.
  for (size_t i = children_.size(); i-- > 0;) {
    if (View* hit = children_[i].view->hitTest(point + contentShift())) return hit;
  }
  return inside && takesTouch(point) ? this : nullptr;
}

bool View::takesTouch(Point point) const {
  // A disabled view takes the touch too, so that it does not reach what lies behind;
  // `Touch::chainAt` then returns an empty chain.
  return takesTap(point) || handlers_.longPress || handlers_.touch || handlers_.swallows ||
         !handlers_.enabled;
}

void View::tap(Point) {
  if (!handlers_.click) return;
  scope().run(handlers_.click);
  if (stage_->afterClick) scope().run([this] { stage_->afterClick(*this); });
}

}  // namespace vexa
