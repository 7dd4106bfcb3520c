/*
 * Implements a growable list over a vector, turning positions that count from 1 into vector places
 * through one bounds check, `checked`. Removal by element searches first and then goes through
 * removal by position, and `map_0` is built on `forEachIndexed_0`.
 */
#include <fmt/format.h>

#include "pages/schoolsearch/dral/Builtins.h"
#include "pages/schoolsearch/dral/Collections.h"
#include "pages/schoolsearch/dral/Exceptions.h"

namespace vexa::dral {
namespace {

// A wanted element that is an instance decides through its own `equals`; other values compare by
// `isSame`. Only the wanted side is asked, so swapping the arguments can change the result.
bool matches(const Value& wanted, const Value& held) {
  const auto instance = wanted.object<Instance>();
  return instance ? instance->equals(held) : isSame(wanted, held);
}

}  // namespace

const Module ListDral{"List.dral", "dral.collections"};
const Module DralListDral{"DralList.dral", "dral.collections"};
const Module List::kClass{"List.dral", "dral.collections", "List"};
const Module DralList::kClass{"DralList.dral",
                              "dral.collections",
                              "DralList",
                              {{"get_0", 12},
                               {"set_0", 17},
                               {"add_0", 24},
                               {"removeAt_0", 31},
                               {"addAll_0", 38},
                               {"forEachIndexed_0", 45},
                               {"map_0", 51}}};

// `last` is the size for reading and one more for inserting: with 3 elements, position 4 is
// refused by `get_0` but gives place 3, the end, in `add_0`. The message reports the size, not
// `last`.
size_t DralList::checked(int64_t index, int64_t last) const {
  if (index >= 1 && index <= last) return index - 1;
  const auto message = fmt::format("index: {}, size: {}", index, size_0());
  throw dvm().create<IndexOutOfBoundsException>()->init_1(message)->pack_0();
}

Value DralList::get_0(int64_t index) const {
  const auto frame = enter("get_0");
  return data_[checked(index, size_0())];
}

Value DralList::set_0(int64_t index, Value element) {
  const auto frame = enter("set_0");
  return std::exchange(data_[checked(index, size_0())], std::move(element));
}

Value DralList::add_0(int64_t index, Value element) {
  const auto frame = enter("add_0");
  return *data_.insert(data_.begin() + checked(index, size_0() + 1), std::move(element));
}

bool DralList::add_1(Value element) {
  data_.push_back(std::move(element));
  return true;
}

Value DralList::removeAt_0(int64_t index) {
  const auto frame = enter("removeAt_0");
  const auto place = data_.begin() + checked(index, size_0());
  // Moved out before `erase`, which shifts the later elements down over this place.
  Value removed = std::move(*place);
  data_.erase(place);
  return removed;
}

bool DralList::remove_0(const Value& element) {
  // Removes the first match only, so of two equal elements the later one stays.
  const int64_t index = indexOf_0(element);
  if (index > 0) removeAt_0(index);
  return index > 0;
}

int64_t DralList::indexOf_0(const Value& element) const {
  for (int64_t index = 1; index <= size_0(); ++index) {
    if (matches(element, data_[index - 1])) return index;
  }
  return -1;
}

int64_t DralList::lastIndexOf_0(const Value& element) const {
  for (int64_t index = size_0(); index >= 1; --index) {
    if (matches(element, get_0(index))) return index;
  }
  return -1;
}

bool DralList::addAll_0(const List& elements) {
  const auto frame = enter("addAll_0");
  // `last` is read once, so adding a list to itself ends: 2 elements become 4.
  for (int64_t index = 1, last = elements.size_0(); index <= last; ++index) add_1(elements.get_0(index));
  return true;
}

void DralList::forEachIndexed_0(const Visitor& visit) const {
  const auto frame = enter("forEachIndexed_0");
  // `last` stays fixed, so elements that the visitor appends are not visited; if it removes some,
  // `get_0` raises at the first position past the new end.
  for (int64_t index = 1, last = size_0(); index <= last; ++index) visit(index, get_0(index));
}

Ref<DralList> DralList::map_0(const std::function<Value(const Value&)>& transform) const {
  const auto frame = enter("map_0");
  auto results = dvm().create<DralList>()->init_0();
  forEachIndexed_0([&](int64_t, const Value& element) { results->add_1(transform(element)); });
  return results;
}

void DralList::debugPrint_0() const {
  const vexa::Array elements;
  for (const auto& element : data_) elements.add(element);
  interpDral::println_3(dvm(), elements);
}

}  // namespace vexa::dral
