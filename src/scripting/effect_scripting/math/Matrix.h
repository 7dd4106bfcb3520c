#pragma once

#include "scripting/effect_scripting/math/Vector.h"

namespace vexa::effects {

// Stored row by row. Vectors are rows and multiply from the left, so the last row holds the translation.
// Angles are in radians.
template <size_t N>
struct Matrix : std::array<double, N * N> {
  double& operator()(size_t row, size_t column) { return (*this)[row * N + column]; }
  double operator()(size_t row, size_t column) const { return (*this)[row * N + column]; }
};

using Matrix3 = Matrix<3>;
using Matrix4 = Matrix<4>;

template <size_t N>
Matrix<N> identity() {
  Matrix<N> m{};
  for (size_t i = 0; i < N; ++i) m(i, i) = 1;
  return m;
}

template <size_t N>
Matrix<N> transposed(const Matrix<N>& m) {
  Matrix<N> result;
  for (size_t row = 0; row < N; ++row) {
    for (size_t column = 0; column < N; ++column) result(row, column) = m(column, row);
  }
  return result;
}

template <size_t N>
Matrix<N> product(const Matrix<N>& a, const Matrix<N>& b) {
  Matrix<N> result{};
  for (size_t row = 0; row < N; ++row) {
    for (size_t k = 0; k < N; ++k) {
      for (size_t column = 0; column < N; ++column) result(row, column) += a(row, k) * b(k, column);
    }
  }
  return result;
}

// The row vector `v` times `m`.
template <size_t N>
Vector<N> transformed(const Matrix<N>& m, const Vector<N>& v) {
  Vector<N> result{};
  for (size_t row = 0; row < N; ++row) {
    for (size_t column = 0; column < N; ++column) result[column] += v[row] * m(row, column);
  }
  return result;
}

// A point through the whole matrix, divided by its homogeneous coordinate; 0 when that is negligible.
Vector2 projected2D(const Matrix3& m, const Vector2& point);
Vector3 projected(const Matrix4& m, const Vector3& point);
// The same for any homogeneous coordinate but exactly 0, for which it throws std::domain_error.
Vector3 projectedStrictly(const Matrix4& m, const Vector3& point);

double determinant3(const Matrix3& m);
double determinant4(const Matrix4& m);
Matrix3 inverse3(const Matrix3& m);
Matrix4 inverse4(const Matrix4& m);
// Divides by the determinant of the upper-left 3x3 only: the inverse when column 4 is (0, 0, 0, 1).
Matrix4 transformInverse(const Matrix4& m);

Matrix3 translation2D(double x, double y);
Matrix3 rotation2D(double angle);
Matrix4 translation(double x, double y, double z);
Matrix4 scaling(double x, double y, double z);
Matrix4 rotationX(double angle);
Matrix4 rotationY(double angle);
Matrix4 rotationZ(double angle);
// The axis is taken as it is, and should have the length 1.
Matrix4 rotationAbout(const Vector3& axis, double angle);
Matrix4 rotationAboutLine(const Vector3& point, const Vector3& axis, double angle);

}  // namespace vexa::effects
