#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa {

// A wrong call. It stops the calling code; the host logs it at the callback's edge and the app goes on.
struct AssertionError : std::logic_error {
  using logic_error::logic_error;
};

inline void ensure(bool condition, std::string_view message) {
  if (!condition) throw AssertionError(std::string(message));
}

}  // namespace vexa
