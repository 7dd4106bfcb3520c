#pragma once

#include <algorithm>
#include <cmath>

#include "scripting/effect_scripting/math/Components.h"

namespace vexa::effects {

// A length or a homogeneous coordinate smaller than this counts as 0.
constexpr double kNegligible = 1e-6;

// x, y, z and w, as far as N goes.
template <size_t N>
struct Vector : std::array<double, N> {};

using Vector2 = Vector<2>;
using Vector3 = Vector<3>;
using Vector4 = Vector<4>;

inline bool isNear(double a, double b, double tolerance) {
  return std::abs(a - b) < tolerance;
}

template <Components T>
bool isNearEach(const T& a, const T& b, double tolerance) {
  return std::ranges::equal(a, b, [=](double x, double y) { return isNear(x, y, tolerance); });
}

template <Components T>
double squaredMagnitude(const T& value) {
  return dot(value, value);
}

template <Components T>
double magnitude(const T& value) {
  return std::sqrt(squaredMagnitude(value));
}

template <Components T>
double smallest(const T& value) {
  return std::ranges::min(value);
}

template <Components T>
double largest(const T& value) {
  return std::ranges::max(value);
}

// The horizontal plane is that of x and z.
inline double squaredHorizontalMagnitude(const Vector3& v) {
  return squaredMagnitude(Vector2{v[0], v[2]});
}

inline double horizontalMagnitude(const Vector3& v) {
  return std::sqrt(squaredHorizontalMagnitude(v));
}

// Gives the vector the length 1 and returns the length it had. A negligible one becomes 0 and gives 0.
template <size_t N>
double normalize(Vector<N>& v) {
  const double length = magnitude(v);
  if (length < kNegligible) {
    v = {};
    return 0;
  }
  v = scaled(v, 1 / length);
  return length;
}

// The unit vector along the first axis whose component almost reaches 1 or -1; without one, `v` itself.
template <size_t N>
Vector<N> snapped(const Vector<N>& v) {
  constexpr double kAlmostOne = 1 - 1e-5;
  for (size_t i = 0; i < N; ++i) {
    if (std::abs(v[i]) > kAlmostOne) {
      Vector<N> axis{};
      axis[i] = std::copysign(1.0, v[i]);
      return axis;
    }
  }
  return v;
}

inline double planarCross(const Vector2& a, const Vector2& b) {
  return a[0] * b[1] - a[1] * b[0];
}

inline Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace vexa::effects
