#pragma once

#include "scripting/effect_scripting/math/Vector.h"

namespace vexa::effects {

// x, y, z (the vector part), then w (the scalar part).
struct Quaternion : std::array<double, 4> {
  Vector3 vector() const { return {(*this)[0], (*this)[1], (*this)[2]}; }
  double scalar() const { return (*this)[3]; }
};

inline Quaternion noRotation() {
  return {0, 0, 0, 1};
}

inline Quaternion conjugate(const Quaternion& q) {
  return {-q[0], -q[1], -q[2], q[3]};
}

inline Quaternion timesReciprocal(const Quaternion& q, double divisor) {
  return scaled(q, 1 / divisor);
}

inline Quaternion unit(const Quaternion& q) {
  return timesReciprocal(q, magnitude(q));
}

// Divides by the norm and not by its square, so it is the inverse of a unit quaternion only.
inline Quaternion unitInverse(const Quaternion& q) {
  return unit(conjugate(q));
}

inline Quaternion hamiltonProduct(const Quaternion& a, const Quaternion& b) {
  return {a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1],
          a[3] * b[1] + a[1] * b[3] + a[2] * b[0] - a[0] * b[2],
          a[3] * b[2] + a[2] * b[3] + a[0] * b[1] - a[1] * b[0],
          a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}

// Two ways to rotate a vector, which agree for a unit quaternion.
inline Vector3 rotated(const Quaternion& q, const Vector3& v) {
  return hamiltonProduct(hamiltonProduct(q, {v[0], v[1], v[2], 0}), conjugate(q)).vector();
}

inline Vector3 rotatedByCrossProducts(const Quaternion& q, const Vector3& v) {
  const auto once = cross(q.vector(), v);
  const auto twice = cross(q.vector(), once);
  return sum(sum(v, scaled(once, 2 * q.scalar())), scaled(twice, 2));
}

}  // namespace vexa::effects
