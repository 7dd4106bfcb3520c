#pragma once

#include "host/value/Value.h"

namespace vexa {

// Counts and durations as the feed shows them. What is not a number gives the empty text.
struct StringFormatUtil {
  // 15000 gives "1万".
  static std::string stringForNumber(const Value& count);
  // 12345 gives "1.2万".
  static std::string stringForNumber2(const Value& count);
  // "01:05", or "1:01:01" from an hour on.
  static std::string getFormatDurationStr(const Value& seconds);
};

}  // namespace vexa
