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

// Writes the line and a line break to standard error at once, so that the lines of several threads do not
// mix. What cannot be written (a full disk, a stream that is closed or whose reader has gone) is dropped: a
// diagnostic never stops the program or changes what it does.
void writeToStandardError(std::string_view line) noexcept;

// Puts /dev/null in the place of each standard stream that is closed, so that no file that the program opens
// later takes its number and gets what is written there. The first thing a program does.
void keepStandardStreamsOpen() noexcept;

}  // namespace vexa
