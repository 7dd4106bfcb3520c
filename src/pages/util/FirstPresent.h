#pragma once

#include "host/value/Value.h"

namespace vexa {

// The first of these that is not absent.
inline Value firstPresent(std::initializer_list<Value> candidates) {
  for (const Value& candidate : candidates) {
    if (candidate.isPresent()) return candidate;
  }
  return {};
}

}  // namespace vexa
