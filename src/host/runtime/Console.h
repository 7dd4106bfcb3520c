#pragma once

#include <functional>
#include <string_view>

namespace vexa {

// Where diagnostics go. A host sets the sinks; without one a line is dropped.
struct Console {
  std::function<void(std::string_view line)> onLine;
  // An exception that page code let out, caught at the callback's edge.
  std::function<void(std::string_view what)> onFailure;

  void log(std::string_view line) const {
    if (onLine) onLine(line);
  }
};

}  // namespace vexa
