#pragma once

#include <functional>

#include "host/value/Value.h"

namespace vexa {

// The arguments of a call by name; one that was not given reads as absent.
using Arguments = Array;

// An operation that a `Value` can hold. As a member of a class it gets the receiver as its first argument.
class Function : public Object {
 public:
  using Body = std::function<Value(const Arguments&)>;

  explicit Function(Body body) : body_(std::move(body)) {}
  static Value of(Body body) { return std::make_shared<Function>(std::move(body)); }

  Value operator()(const Arguments& arguments = {}) const { return body_(arguments); }

 private:
  Body body_;
};

}  // namespace vexa
