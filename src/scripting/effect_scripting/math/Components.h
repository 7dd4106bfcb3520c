#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <numeric>

// What vectors, matrices and quaternions share: each is an array of numbers. Nothing here or in the other
// headers of this folder guards a division, unless it says so.
namespace vexa::effects {

template <typename T>
concept Components = std::derived_from<T, std::array<double, sizeof(T) / sizeof(double)>>;

template <Components T>
T combine(T a, const T& b, auto operation) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = operation(a[i], b[i]);
  return a;
}

template <Components T>
T filled(double number) {
  T value;
  value.fill(number);
  return value;
}

template <Components T>
T zero() {
  return {};
}

template <Components T>
T sum(const T& a, const T& b) {
  return combine(a, b, std::plus());
}

template <Components T>
T difference(const T& a, const T& b) {
  return combine(a, b, std::minus());
}

template <Components T>
T multipliedEach(const T& a, const T& b) {
  return combine(a, b, std::multiplies());
}

template <Components T>
T dividedEach(const T& a, const T& b) {
  return combine(a, b, std::divides());
}

template <Components T>
T scaled(const T& value, double factor) {
  return multipliedEach(value, filled<T>(factor));
}

template <Components T>
T divided(const T& value, double divisor) {
  return dividedEach(value, filled<T>(divisor));
}

template <Components T>
double dot(const T& a, const T& b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

}  // namespace vexa::effects
