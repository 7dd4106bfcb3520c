#pragma once

#include <vector>

#include "host/runtime/Scope.h"
#include "host/ui/Graphics.h"
#include "host/ui/Setters.h"

namespace vexa {

class Screen;

// What the views of one page share.
struct Stage {
  Screen& screen;
  Ref<Scope> scope;
  // Runs after each click handler, with the view that was clicked.
  std::function<void(View&)> afterClick;
};

// A rectangle of the retained view tree, and the plain container: it stacks its children back to front,
// each placed by its gravity and margins. A view owns its children and never its parent. Made by `Ui`.
class View : public Setters<View, Bindable> {
 public:
  explicit View(Ref<Stage> stage);
  ~View() override;

  const Box& box() const { return box_; }
  const Look& look() const { return look_; }
  const Handlers& handlers() const { return handlers_; }
  // Neither hidden nor out of the layout.
  bool isShown() const { return !look_.hidden && !box_.gone; }
  // Shown, as is everything above it up to the screen.
  bool isOnScreen() const;

  // The container that page code placed it in; null for a view that the toolkit placed.
  Ref<View> superview() const;
  Ref<View> superView() const { return superview(); }
  std::vector<Ref<View>> allSubviews() const;
  // The whole tree, with what the toolkit placed.
  View* parent() const { return parent_; }
  const std::vector<Child>& children() const { return children_; }

  // In its parent's content, as of the last layout. `Screen::layOut` brings that up to date.
  const Rect& frame() const { return frame_; }
  Rect bounds() const { return {0, 0, frame_.width, frame_.height}; }
  // From and to the view's own coordinates, through scrolling, offsets, scales and rotations.
  Point toScreen(Point point) const;
  Point fromScreen(Point point) const;
  Rect toScreen(const Rect& rect) const;
  Rect frameOnScreen() const { return toScreen(bounds()); }
  // The size that it takes when it has this much room.
  Size measure(Size room = {kUnbounded, kUnbounded});

  // A frame animation from where the view is now. It replaces the view's earlier one.
  Timer animateTo(const Pose& pose, Timing timing = {}, Action done = {});
  void stopAnimation() { animation_.cancel(); }

  // A name for people who inspect the tree.
  std::string displayAlias;

  Scope& scope() const { return *stage_->scope; }
  Screen& screen() const { return stage_->screen; }
  const Ref<Stage>& stage() const { return stage_; }

  // What containers and the screen call.

  // Sizes the view and lays out its children; does nothing when neither they nor the limits changed.
  Size layOut(const Limits& limits);
  // The limits that its own width and height ask for, given the room of its parent's content.
  Limits limitsIn(const Limits& room) const;
  void moveTo(Point origin);
  void paint(Canvas& canvas);
  // The topmost view that takes a touch at this point of the parent's content.
  View* hitTest(Point point);
  // Whether a tap at this point is its business; `tap` then carries it out.
  virtual bool takesTap(Point) const { return handlers_.click != nullptr; }
  virtual void tap(Point);

  void requestLayout();
  void invalidate();

 protected:
  // Lays out the children in the room inside the padding, and gives the size of the content.
  virtual Size layOutContent(const Limits& room);
  // Positions the children, now that the size is known.
  virtual void arrange(const Rect& content);
  virtual void paintContent(Canvas&) {}
  virtual bool takesTouch(Point point) const;
  // How far the children are scrolled.
  virtual Point contentShift() const { return {}; }

  Rect contentRect() const { return bounds().inset(box_.padding); }
  // For subclasses: places a child that page code cannot take out.
  void adopt(Child child) { place(std::move(child), children_.size(), true); }
  void takeOut(View& child);
  void clipAlways() { look_.clips = true; }
  // Where a child with this length starts between `from` and `from + room`, by its gravity and margins.
  static double aligned(const View& child, Axis axis, double from, double room);
  // Lays a child out again if the limits fix a length that it does not have yet.
  static void stretch(View& child, const Limits& limits);
  // Visits the children that are in the layout; `visit` may change the tree.
  template <typename Visit>
  void forEachInLayout(Visit visit) {
    for (size_t i = 0; i < children_.size(); ++i) {
      if (const auto child = children_[i].view; !child->box_.gone) visit(*child);
    }
  }

 private:
  template <typename, typename>
  friend class Setters;
  friend class Screen;

  void place(Child child, size_t index, bool byToolkit);
  void placeAll(std::initializer_list<Child> children);
  void lookChanged();
  void paintGround(Canvas& canvas) const;
  Point toParent(Point point) const;
  Point fromParent(Point point) const;

  Ref<Stage> stage_;
  View* parent_ = nullptr;
  bool isRoot_ = false;
  bool placedByToolkit_ = false;
  std::vector<Child> children_;

  Box box_;
  Look look_;
  Handlers handlers_;
  Timer animation_;

  Rect frame_;
  Limits laidOutFor_;
  bool needsLayout_ = true;
};

}  // namespace vexa
