#pragma once

#include <optional>

#include "host/runtime/Bound.h"
#include "host/ui/Color.h"

namespace vexa {

// Widths and heights besides a length: as large as the content, and as large as the parent allows.
inline constexpr double kWrap = -2;
inline constexpr double kMatch = -1;

// Where a view sits in its parent; combine one of each direction with `|`. The default is the top left.
enum class Gravity { Left = 1, Right = 2, CenterX = 3, Top = 4, Bottom = 8, CenterY = 12, Center = 15 };

constexpr Gravity operator|(Gravity a, Gravity b) {
  return static_cast<Gravity>(static_cast<int>(a) | static_cast<int>(b));
}

// What layout reads.
struct Box {
  double width = kWrap;
  double height = kWrap;
  Size min;
  Size max{kUnbounded, kUnbounded};
  Insets margin;
  Insets padding;
  Gravity gravity{};
  double weight = 0;
  int priority = 0;
  bool gone = false;
};

// What painting reads.
struct Look {
  Color background = Color::clear();
  std::optional<Gradient> gradient;
  std::optional<Shadow> shadow;
  Corners corners;
  double borderWidth = 0;
  Color borderColor;
  double alpha = 1;
  Point offset;
  Point scale{1, 1};
  double rotation = 0;
  bool clips = false;
  bool hidden = false;
};

enum class TouchPhase { Began, Ended, Cancelled };

// What touch reads.
struct Handlers {
  Action click;
  Action longPress;
  std::function<void(TouchPhase)> touch;
  bool enabled = true;
  bool touchable = true;
  bool swallows = false;
};

// The room that a parent offers in one direction: exactly this much, or at most.
struct Limit {
  double length = kUnbounded;
  bool exact = false;

  static Limit exactly(double length) { return {std::max(length, 0.0), true}; }
  static Limit atMost(double length) { return {std::max(length, 0.0), false}; }
  Limit less(double by) const { return {std::max(length - by, 0.0), exact}; }
  double fit(double wanted) const { return exact ? length : std::min(wanted, length); }
  bool operator==(const Limit&) const = default;
};

struct Limits {
  Limit width;
  Limit height;

  const Limit& along(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
  bool operator==(const Limits&) const = default;
};

// Where a frame animation ends; what it leaves open does not move.
struct Pose {
  std::optional<double> alpha;
  std::optional<Point> offset;
  std::optional<double> scale;
  std::optional<double> rotation;
};

}  // namespace vexa
