#pragma once

#include "host/ui/View.h"

namespace vexa {

// What scroll views, lists and wheels share: an offset along one axis that follows drags, glides on with
// their momentum and springs back from beyond its ends.
class Scroller : public View {
 public:
  Scroller(Ref<Stage> stage, Axis axis);

  Axis axis() const { return axis_; }
  double scrollOffset() const { return offset_; }
  virtual double minOffset() const { return 0; }
  virtual double maxOffset() const = 0;
  // Clamped to the content.
  void scrollTo(double offset, bool animated = false);
  bool isMoving() const { return dragging_ || motion_.active(); }

  // What touch calls. Distances and speeds are those of the offset: against the finger.

  bool scrollsAlong(Axis axis) const { return scrollEnabled_ && axis == axis_; }
  // Whether a drag that begins in this direction is for it rather than for a scroller around it.
  virtual bool takesDrag(Axis axis, double distance) const;
  void beginDrag();
  void dragBy(double distance);
  void endDrag(double speed);
  // A mouse wheel: no momentum, and no pulling beyond the ends.
  virtual void nudge(double distance);

  // Hears how far beyond its start a drag was let go.
  std::function<void(double distance)> onPulled;

 protected:
  // Where to come to rest, when momentum alone would end at `projected`.
  virtual double restingOffset(double projected) { return projected; }
  // Whether it may be pulled beyond its start even without bounces.
  virtual bool isPullable() const { return onPulled != nullptr; }
  virtual void scrolled() {}
  virtual void released() {}
  virtual void rested() {}

  bool takesTouch(Point) const override { return true; }
  Point contentShift() const override { return oriented<Point>(axis_, offset_, 0.0); }
  double viewport() const { return frame().size().along(axis_); }
  bool isDragging() const { return dragging_; }
  // Stops where it is told, whatever the content.
  void jumpTo(double offset);
  // `arrived` does not run when another movement takes over.
  void glideTo(double target, double seconds, Action arrived = {});
  // Keeps the picture still when content before the viewport changes its size.
  void shiftBy(double distance) { offset_ += distance; }
  // After layout: comes back into a content that has shrunk.
  void keepInRange();
  double clamped(double offset) const;

  Axis axis_;
  bool scrollEnabled_ = true;
  bool bounces_ = true;
  std::function<void(double offset)> onScroll_;
  Action onDragBegin_;

 private:
  void setOffset(double offset);

  double offset_ = 0;
  bool dragging_ = false;
  Timer motion_;
  double glided_ = 0;
};

// The chained setters of a scroller.
template <typename Self>
class ScrollSetters : public Setters<Self, Scroller> {
 public:
  using Setters<Self, Scroller>::Setters;

  Ref<Self> scrollDirection(Axis value) {
    this->requestLayout();
    return set(this->axis_, value);
  }
  Ref<Self> scrollEnabled(bool value) { return set(this->scrollEnabled_, value); }
  Ref<Self> bounces(bool value) { return set(this->bounces_, value); }
  Ref<Self> onScroll(std::function<void(double offset)> listener) { return set(this->onScroll_, listener); }
  Ref<Self> onDragBegin(Action listener) { return set(this->onDragBegin_, listener); }

 protected:
  template <typename T>
  Ref<Self> set(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    return this->self();
  }
};

// Scrolls its children, usually one row or column, which may be as long as they like. With a wrapping
// size it is as large as they are, as far as its room goes.
class ScrollView : public ScrollSetters<ScrollView> {
 public:
  using ScrollSetters::ScrollSetters;
  double maxOffset() const override;

 protected:
  Size layOutContent(const Limits& room) override;
  void arrange(const Rect& content) override;

 private:
  double contentLength_ = 0;
};

}  // namespace vexa
