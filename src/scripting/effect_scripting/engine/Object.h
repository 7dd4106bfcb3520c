#pragma once

#include <memory>

namespace vexa::effects {

// Whatever the engine hands to scripts. Both sides share its ownership.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

template <typename T>
using Shared = std::shared_ptr<T>;

}  // namespace vexa::effects
