/*
 * Fills the fixed-size containers, whose `init_0` stores the size or the contents and gives the
 * object back for chaining.
 */
#include "pages/schoolsearch/dral/Tuples.h"

#include "pages/schoolsearch/dral/Exceptions.h"

namespace vexa::dral {

const Module ArrayDral{"Array.dral", "dral"};
const Module TuplesDral{"Tuples.dral", "dral"};
const Module Array::kClass{"Array.dral", "dral", "Array", {{"set_0", 14}}};
const Module Pair::kClass{"Tuples.dral", "dral", "Pair"};
const Module Triple::kClass{"Tuples.dral", "dral", "Triple"};

Ref<Array> Array::init_0(int64_t size) {
  size_ = size;
  return refTo(this);
}

// Raises nothing: an unset position and one outside the array, such as 0, both read as absent.
Value Array::get_0(int64_t index) const {
  const auto found = data_.find(index);
  return found == data_.end() ? Value() : found->second;
}

void Array::set_0(int64_t index, Value value) {
  const auto frame = enter("set_0");
  // Until `init_0` runs the size is 0 and every position is refused; after `init_0(3)`, 1 to 3
  // pass and 4 raises.
  if (index < 1 || index > size_) throw dvm().create<Exception>()->init_1("Index out of bounds")->pack_0();
  data_[index] = std::move(value);
}

Ref<Pair> Pair::init_0(Value first, Value second) {
  first_ = std::move(first);
  second_ = std::move(second);
  return refTo(this);
}

Ref<Triple> Triple::init_0(Value first, Value second, Value third) {
  first_ = std::move(first);
  second_ = std::move(second);
  third_ = std::move(third);
  return refTo(this);
}

}  // namespace vexa::dral
