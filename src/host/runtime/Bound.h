#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vexa {

template <typename T>
using Ref = std::shared_ptr<T>;

using Action = std::function<void()>;

// Binds `callback` weakly to `owner`: the result keeps the owner alive for the length of a call, and does
// nothing (giving a default value) once the owner is gone. This is what makes capturing `this` safe.
template <typename Callback>
auto boundTo(std::weak_ptr<const void> owner, Callback callback) {
  return [owner = std::move(owner), callback = std::move(callback)]<typename... Arguments>(
             Arguments&&... arguments) -> std::invoke_result_t<const Callback&, Arguments...> {
    using Result = std::invoke_result_t<const Callback&, Arguments...>;
    const auto alive = owner.lock();
    return alive ? callback(std::forward<Arguments>(arguments)...) : Result();
  };
}

// Base of whatever lives in a `Ref` and hands out callbacks: `bound([this] { ... })`.
class Bindable : public std::enable_shared_from_this<Bindable> {
 public:
  Bindable() = default;
  Bindable(const Bindable&) = delete;
  Bindable& operator=(const Bindable&) = delete;
  virtual ~Bindable() = default;

  // Not for constructors, where the object is not in its `Ref` yet.
  template <typename Callback>
  auto bound(Callback callback) const {
    return boundTo(weak_from_this(), std::move(callback));
  }

 protected:
  template <typename Self>
  static Ref<Self> refTo(Self* self) {
    return Ref<Self>(self->shared_from_this(), self);
  }
};

}  // namespace vexa
