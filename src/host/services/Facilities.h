#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/runtime/Bound.h"

namespace vexa {

// Base of an optional facility: an interface with its bridge name in `static constexpr ... kName`.
class Facility {
 public:
  virtual ~Facility() = default;
};

// The facilities that a host may offer or lack, by name.
class Facilities {
 public:
  template <typename T>
  Ref<T> offer(Ref<T> facility) {
    byName_.insert_or_assign(std::string(T::kName), facility);
    return facility;
  }
  void withdraw(std::string_view name) { byName_.erase(std::string(name)); }

  // Null on a host without it.
  Ref<Facility> find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }
  template <typename T>
  Ref<T> find() const {
    return std::dynamic_pointer_cast<T>(find(T::kName));
  }

 private:
  std::map<std::string, Ref<Facility>, std::less<>> byName_;
};

}  // namespace vexa
