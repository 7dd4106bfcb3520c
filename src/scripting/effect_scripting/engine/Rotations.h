#pragma once

#include <tuple>

#include "scripting/effect_scripting/math/Matrix.h"
#include "scripting/effect_scripting/math/Quaternion.h"

// The engine's conversions between the forms of a rotation. Angles are in radians; Euler angles turn about
// x first, then y, then z. Inputs need not have the length 1, and one of length 0 stands for no rotation.
namespace vexa::effects {

Quaternion fromAxisAngle(const Vector3& axis, double angle);
std::tuple<Vector3, double> toAxisAngle(const Quaternion& q);

Quaternion fromEulerAngles(double x, double y, double z);
std::tuple<double, double, double> toEulerAngles(const Quaternion& q);

Quaternion fromMatrix(const Matrix3& rotation);
Matrix4 toMatrix(const Quaternion& q);

// The shortest rotation that turns the one direction into the other.
Quaternion rotationFromTo(const Vector3& from, const Vector3& to);

}  // namespace vexa::effects
