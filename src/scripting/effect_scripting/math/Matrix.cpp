#include "scripting/effect_scripting/math/Matrix.h"

#include <stdexcept>

namespace vexa::effects {
namespace {

template <size_t N>
Matrix<N - 1> without(const Matrix<N>& m, size_t droppedRow, size_t droppedColumn) {
  Matrix<N - 1> rest;
  for (size_t row = 0; row < N - 1; ++row) {
    for (size_t column = 0; column < N - 1; ++column) {
      rest(row, column) = m(row + (row >= droppedRow), column + (column >= droppedColumn));
    }
  }
  return rest;
}

template <size_t N>
double cofactor(const Matrix<N>& m, size_t row, size_t column) {
  const auto rest = without(m, row, column);
  const double sign = (row + column) % 2 ? -1 : 1;
  if constexpr (N == 3) {
    return sign * (rest[0] * rest[3] - rest[1] * rest[2]);
  } else {
    return sign * determinant3(rest);
  }
}

template <size_t N>
Matrix<N> adjugate(const Matrix<N>& m) {
  Matrix<N> result;
  for (size_t row = 0; row < N; ++row) {
    for (size_t column = 0; column < N; ++column) result(row, column) = cofactor(m, column, row);
  }
  return result;
}

template <size_t N>
double expandAlongFirstRow(const Matrix<N>& m) {
  double result = 0;
  for (size_t column = 0; column < N; ++column) result += m(0, column) * cofactor(m, 0, column);
  return result;
}

// Turns the axis `from` towards the axis `to`.
template <size_t N>
Matrix<N> planeRotation(size_t from, size_t to, double angle) {
  auto m = identity<N>();
  m(from, from) = m(to, to) = std::cos(angle);
  m(from, to) = std::sin(angle);
  m(to, from) = -std::sin(angle);
  return m;
}

Vector4 homogeneous(const Matrix4& m, const Vector3& point) {
  return transformed(m, Vector4{point[0], point[1], point[2], 1});
}

Vector3 cartesian(const Vector4& point) {
  return scaled(Vector3{point[0], point[1], point[2]}, 1 / point[3]);
}

}  // namespace

Vector2 projected2D(const Matrix3& m, const Vector2& point) {
  const auto p = transformed(m, Vector3{point[0], point[1], 1});
  return std::abs(p[2]) < kNegligible ? Vector2{} : divided(Vector2{p[0], p[1]}, p[2]);
}

Vector3 projected(const Matrix4& m, const Vector3& point) {
  const auto p = homogeneous(m, point);
  return std::abs(p[3]) < kNegligible ? Vector3{} : cartesian(p);
}

Vector3 projectedStrictly(const Matrix4& m, const Vector3& point) {
  const auto p = homogeneous(m, point);
  if (p[3] == 0) throw std::domain_error("错误计算 mul_m4_vec3");
  return cartesian(p);
}

double determinant3(const Matrix3& m) {
  return expandAlongFirstRow(m);
}

double determinant4(const Matrix4& m) {
  return expandAlongFirstRow(m);
}

Matrix3 inverse3(const Matrix3& m) {
  return scaled(adjugate(m), 1 / determinant3(m));
}

Matrix4 inverse4(const Matrix4& m) {
  return divided(adjugate(m), determinant4(m));
}

Matrix4 transformInverse(const Matrix4& m) {
  return scaled(adjugate(m), 1 / determinant3(without(m, 3, 3)));
}

Matrix3 translation2D(double x, double y) {
  return {1, 0, 0, 0, 1, 0, x, y, 1};
}

Matrix3 rotation2D(double angle) {
  return planeRotation<3>(0, 1, angle);
}

Matrix4 translation(double x, double y, double z) {
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

Matrix4 scaling(double x, double y, double z) {
  return {x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1};
}

Matrix4 rotationX(double angle) {
  return planeRotation<4>(1, 2, angle);
}

Matrix4 rotationY(double angle) {
  return planeRotation<4>(2, 0, angle);
}

Matrix4 rotationZ(double angle) {
  return planeRotation<4>(0, 1, angle);
}

Matrix4 rotationAbout(const Vector3& axis, double angle) {
  const double x = axis[0], y = axis[1], z = axis[2];
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  // clang-format off
  return {x * x * t + c,     y * x * t + z * s, z * x * t - y * s, 0,
          x * y * t - z * s, y * y * t + c,     z * y * t + x * s, 0,
          x * z * t + y * s, y * z * t - x * s, z * z * t + c,     0,
          0,                 0,                 0,                 1};
  // clang-format on
}

Matrix4 rotationAboutLine(const Vector3& point, const Vector3& axis, double angle) {
  const double x = point[0], y = point[1], z = point[2];
  return product(product(translation(-x, -y, -z), rotationAbout(axis, angle)), translation(x, y, z));
}

}  // namespace vexa::effects
