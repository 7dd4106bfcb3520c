/*
 * Value types for layout and drawing, with y growing downwards. The `along`, `before` and `after`
 * methods, `across` and `oriented` let one piece of layout code serve both axes. Nothing here
 * clamps, so a rectangle can come out with a negative size, which `empty` reports.
 */
#pragma once

#include <algorithm>
#include <limits>

// All lengths are points.
namespace vexa {

// Infinity works in `std::min` and comparisons without a special case.
inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

enum class Axis { Horizontal, Vertical };

struct Point {
  double x = 0;
  double y = 0;

  double along(Axis axis) const { return axis == Axis::Horizontal ? x : y; }
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  double along(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
  bool operator==(const Size&) const = default;
};

// The order is top, right, bottom, left, which matters wherever the four are given in braces.
struct Insets {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;

  static constexpr Insets all(double length) { return {length, length, length, length}; }
  // `x` goes to the left and right, `y` to the top and bottom: `xy(16, 0)` pads only the sides.
  static constexpr Insets xy(double x, double y) { return {y, x, y, x}; }

  double before(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
  double after(Axis axis) const { return axis == Axis::Horizontal ? right : bottom; }
  double along(Axis axis) const { return before(axis) + after(axis); }
  bool operator==(const Insets&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point origin() const { return {x, y}; }
  Size size() const { return {width, height}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
  // belongs to just one.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  Rect inset(const Insets& by) const {
    return {x + by.left, y + by.top, width - by.left - by.right, height - by.top - by.bottom};
  }
  // Rectangles that do not meet give a negative length: spans 0 to 10 and 20 to 30 start at 20
  // with width -10. Check `empty` before using the result.
  Rect intersected(const Rect& other) const {
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    return {from.x, from.y, std::min(right(), other.right()) - from.x,
            std::min(bottom(), other.bottom()) - from.y};
  }
  bool operator==(const Rect&) const = default;
};

// Corner radii. One that is too large for its shape is drawn as half the shorter side.
struct Corners {
  // Clockwise from the top left.
  double topLeft = 0;
  double topRight = 0;
  double bottomRight = 0;
  double bottomLeft = 0;

  static constexpr Corners all(double radius) { return {radius, radius, radius, radius}; }
  static constexpr Corners top(double radius) { return {radius, radius, 0, 0}; }
  static constexpr Corners bottom(double radius) { return {0, 0, radius, radius}; }
  bool operator==(const Corners&) const = default;
};

constexpr Axis across(Axis axis) {
  return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

// Builds a point, a size or any other pair from its parts along and across an axis.
template <typename Pair, typename Part>
Pair oriented(Axis axis, Part along, Part crosswise) {
  // `oriented<Size>(Axis::Vertical, 100.0, 40.0)` is 40 wide and 100 high.
  return axis == Axis::Horizontal ? Pair{along, crosswise} : Pair{crosswise, along};
}

}  // namespace vexa
