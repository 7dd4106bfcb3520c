#pragma once

#include "pages/schoolsearch/dral-basics/DVM.h"

// The containers of a fixed size.
namespace vexa::dral {

extern const Module ArrayDral, TuplesDral;

// Positions count from 1.
class Array : public Instance {
 public:
  static const Module kClass;

  Ref<Array> init_0(int64_t size);
  int64_t size_0() const { return size_; }
  // Absent where nothing was set.
  Value get_0(int64_t index) const;
  // Raises an `Exception` for a position outside the array.
  void set_0(int64_t index, Value value);

 private:
  int64_t size_ = 0;
  std::map<int64_t, Value> data_;
};

struct Pair : Instance, Printable {
  static const Module kClass;
  Value first_;
  Value second_;

  Ref<Pair> init_0(Value first, Value second);
  Text toString_0() const override { return "(first, second)"; }
};

struct Triple : Instance, Printable {
  static const Module kClass;
  Value first_;
  Value second_;
  Value third_;

  Ref<Triple> init_0(Value first, Value second, Value third);
  Text toString_0() const override { return "(first, second, third)"; }
};

}  // namespace vexa::dral
