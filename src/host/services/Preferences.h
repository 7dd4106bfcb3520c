#pragma once

#include <string>
#include <string_view>

namespace vexa {

// A store of texts that outlasts the app.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool contains(std::string_view key) const = 0;
  virtual std::string get(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void save(std::string_view key, std::string_view value) = 0;
};

}  // namespace vexa
