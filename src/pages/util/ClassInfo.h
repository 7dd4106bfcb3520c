#pragma once

#include <string_view>
#include <type_traits>

namespace vexa {

// What a C++ class tells the run-time class system about itself.
struct ClassInfo {
  std::string_view name;
  // Null for the root.
  const ClassInfo* parent = nullptr;
};

// A class's run-time parent is its nearest ancestor that says `using Lineage = Extends<Itself, ItsParent>`,
// so only classes with subclasses have anything to declare.
template <typename SelfClass, typename ParentClass>
struct Extends {
  using Self = SelfClass;
  using Parent = ParentClass;
};

// A class's `kClassName` if it has one; else its own name, cut from the compiler's name of this function.
template <typename T>
constexpr auto classNameOf() {
  if constexpr (requires { T::kClassName; }) {
    return std::string_view(T::kClassName);
  } else {
    const std::string_view function = __PRETTY_FUNCTION__;
    const auto qualified = function.substr(0, function.rfind(']'));
    return qualified.substr(qualified.find_last_of(": ") + 1);
  }
}

template <typename T>
const ClassInfo* classInfoOf() {
  if constexpr (std::is_void_v<T>) {
    return nullptr;
  } else {
    using Nearest = typename T::Lineage::Self;
    using Parent = std::conditional_t<std::is_same_v<Nearest, T>, typename T::Lineage::Parent, Nearest>;
    static const ClassInfo info{classNameOf<T>(), classInfoOf<Parent>()};
    return &info;
  }
}

}  // namespace vexa
