#include "scripting/effect_scripting/engine/Rotations.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/euler_angles.hpp>

// GLM stores the columns of matrices that act on column vectors, and we the rows of matrices that act on
// row vectors: the same numbers in the same order.
namespace vexa::effects {
namespace {

glm::dvec3 toGlm(const Vector3& v) {
  return {v[0], v[1], v[2]};
}

glm::dquat toGlm(const Quaternion& q) {
  return glm::normalize(glm::dquat(q[3], q[0], q[1], q[2]));
}

Quaternion fromGlm(const glm::dquat& q) {
  return {q.x, q.y, q.z, q.w};
}

}  // namespace

Quaternion fromAxisAngle(const Vector3& axis, double angle) {
  if (magnitude(axis) == 0) return noRotation();
  return fromGlm(glm::angleAxis(angle, glm::normalize(toGlm(axis))));
}

std::tuple<Vector3, double> toAxisAngle(const Quaternion& q) {
  const double sine = magnitude(q.vector());
  if (sine == 0) return {Vector3{0, 0, 1}, 0};
  return {divided(q.vector(), sine), 2 * std::atan2(sine, q.scalar())};
}

Quaternion fromEulerAngles(double x, double y, double z) {
  return fromGlm(glm::dquat(glm::dvec3(x, y, z)));
}

std::tuple<double, double, double> toEulerAngles(const Quaternion& q) {
  // Unlike glm::eulerAngles, this stays right when y is a right angle.
  double x = 0, y = 0, z = 0;
  glm::extractEulerAngleZYX(glm::mat4_cast(toGlm(q)), z, y, x);
  return {x, y, z};
}

Quaternion fromMatrix(const Matrix3& rotation) {
  return fromGlm(glm::quat_cast(glm::make_mat3(rotation.data())));
}

Matrix4 toMatrix(const Quaternion& q) {
  const auto rotation = glm::mat4_cast(toGlm(q));
  Matrix4 m;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) m(row, column) = rotation[row][column];
  }
  return m;
}

Quaternion rotationFromTo(const Vector3& from, const Vector3& to) {
  return fromGlm(glm::dquat(toGlm(from), toGlm(to)));
}

}  // namespace vexa::effects
