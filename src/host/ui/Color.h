/*
 * Plain values for colours, gradients and shadows, compared field by field.
 */
#pragma once

#include <cstdint>

#include "host/ui/Geometry.h"

namespace vexa {

struct Color {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  double alpha = 1;

  static constexpr Color grey(uint8_t level, double alpha = 1) { return {level, level, level, alpha}; }
  // White with no opacity, so it does not equal a transparent black, though neither shows.
  static constexpr Color clear() { return grey(255, 0); }
  constexpr Color withAlpha(double value) const { return {red, green, blue, value}; }
  bool operator==(const Color&) const = default;
};

// From the top or the left edge to the opposite one.
struct Gradient {
  Color from;
  Color to;
  Axis axis = Axis::Vertical;
  bool operator==(const Gradient&) const = default;
};

// By default black at 8% opacity, 4 points below its shape.
struct Shadow {
  Color color = Color::grey(0, 0.08);
  double blur = 12;
  Point offset{0, 4};
  bool operator==(const Shadow&) const = default;
};

}  // namespace vexa
