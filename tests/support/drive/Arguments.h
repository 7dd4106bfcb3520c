#pragma once

#include <string_view>

#include "host/ui/Geometry.h"
#include "host/value/Value.h"

namespace vexa::test {

// What is left of a command's line. Each reader takes its part, or throws `std::invalid_argument`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool empty() const;
  std::string word(std::string_view meaning);
  // All that is left, without and with the blanks that it begins with.
  std::string text(std::string_view meaning);
  std::string verbatim(std::string_view meaning);
  // Neither negative nor absurdly large.
  double number(std::string_view meaning);
  Point point();
  // All that is left; an empty map when nothing is.
  Value json();

 private:
  std::string_view rest_;
};

}  // namespace vexa::test
