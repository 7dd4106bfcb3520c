#pragma once

#include "host/ui/Screen.h"

namespace vexa {

class Scroller;

// One finger on the screen: turns its movements into taps, long presses and drags.
class Touch {
 public:
  explicit Touch(Screen& screen) : screen_(screen) {}
  Touch(const Touch&) = delete;

  void down(Point point);
  void move(Point point);
  void up(Point point);
  void cancel();
  // A mouse wheel over `point`; `distance` is how far the content's offset should move.
  void wheel(Point point, Point distance);

 private:
  struct Sample {
    double time = 0;
    Point point;
  };

  // The view that takes a touch at this point and those around it, innermost first. Empty when disabled.
  std::vector<std::weak_ptr<View>> chainAt(Point point);
  void beginDrag(Point distance);
  void longPress();
  void report(TouchPhase phase);
  double speedAlong(Axis axis) const;

  Screen& screen_;
  std::vector<std::weak_ptr<View>> chain_;
  std::vector<Sample> samples_;
  Point start_;
  bool mayTap_ = false;
  Timer longPress_;
  std::weak_ptr<View> touched_;
  std::weak_ptr<Scroller> dragged_;
  std::weak_ptr<TextField> selecting_;
};

}  // namespace vexa
