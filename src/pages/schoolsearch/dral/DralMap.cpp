/*
 * Keeps pairs in a hash table behind a shared pointer, which table views share. Insertions go
 * through `store`, which admits neither absent keys nor absent values, so an absent result from
 * `lookUp` means that the key is missing.
 */
#include "pages/schoolsearch/dral/Builtins.h"
#include "pages/schoolsearch/dral/Collections.h"

namespace vexa::dral {

const Module MapDral{"Map.dral", "dral.collections"};
const Module DralMapDral{"DralMap.dral", "dral.collections"};
const Module Map::kClass{"Map.dral", "dral.collections", "Map"};
const Module DralMap::kClass{"DralMap.dral", "dral.collections", "DralMap", {{"forEach_0", 58}}};

// Keys that `isSame` finds equal must hash equally, or the table would miss them. Numbers and
// texts hash by content, the rest by identity.
size_t DralMap::Keying::operator()(const Value& key) const {
  if (key.isNumber()) return std::hash<double>()(key.number());
  if (key.isText()) return std::hash<std::string>()(key.text());
  const void* identity = key.isMap()     ? key.map().identity()
                         : key.isArray() ? key.array().identity()
                         : key.isTable() ? key.table().identity()
                                         : key.object().get();
  return std::hash<const void*>()(identity);
}

bool DralMap::Keying::operator()(const Value& a, const Value& b) const {
  return isSame(a, b);
}

Value DralMap::lookUp(const Storage& storage, const Value& key) {
  const auto found = storage.find(key);
  return found == storage.end() ? Value() : found->second;
}

void DralMap::store(Storage& storage, const Value& key, Value value) {
  // Not-a-number could never be found again.
  if (key.isAbsent() || !isSame(key, key)) return;
  if (value.isAbsent()) {
    storage.erase(key);
  } else {
    storage[key] = std::move(value);
  }
}

void DralMap::putAll_0(const DralMap& other) {
  for (const auto& [key, value] : *other.data_) put_0(key, value);
}

Ref<DralList> DralMap::keys_0() const {
  auto keys = dvm().create<DralList>()->init_0();
  for (const auto& [key, value] : *data_) keys->add_1(key);
  return keys;
}

void DralMap::forEach_0(const Visitor& visit) const {
  const auto frame = enter("forEach_0");
  // Walks a copy of the keys, so the visitor may change the map; a key removed meanwhile is still
  // visited, with an absent value.
  keys_0()->forEachIndexed_0([&](int64_t, const Value& key) { visit(key, get_0(key)); });
}

Value DralMap::TableView::get(const Value& key) const {
  // Keys written to the view shadow the storage behind it. `removeAll_0` gives the map new
  // storage, while the view goes on reading the old one.
  return lookUp(own_.contains(key) ? own_ : *behind_, key);
}

}  // namespace vexa::dral
