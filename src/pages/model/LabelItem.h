#pragma once

#include "pages/model/Reading.h"

namespace vexa {

// One tag of a profile.
struct LabelItem {
  std::string text;
  std::string icon;

  static LabelItem from(const Value& item) { return {item["text"].text(), item["icon"].text()}; }
};

}  // namespace vexa
