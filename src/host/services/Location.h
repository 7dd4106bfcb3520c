#pragma once

#include <functional>

#include "host/value/Value.h"

namespace vexa {

// Where the phone is. Every callback runs later; wrap it in the page's `Scope::guard`.
class Location {
 public:
  struct Position {
    double lat = 0;
    double lng = 0;
  };
  // {"state": 1 with a position, "lat", "lng", "lastCacheTime"}
  using Result = std::function<void(const Map&)>;

  virtual ~Location() = default;

  // 0, 0 while the phone knows none.
  virtual Position lastKnown() const = 0;
  virtual void cached(int type, Result done) = 0;
  // False, and no answer, on a host that lacks the operation.
  virtual bool cachedWithin(double seconds, Result done) = 0;
  virtual void update(Result done) = 0;

  virtual bool isSwitchedOn() const = 0;
  virtual bool hasPermission() const = 0;
  // Asks the user, unless they have answered before.
  virtual void requestPermission(std::function<void(bool granted)> done) = 0;
};

}  // namespace vexa
