/*
 * Keeps the contents of the three containers behind a shared pointer, which is why methods marked
 * const can still change them. A map is a vector of entries in insertion order, with an index that
 * `find` brings up to date when it needs one. A table splits its keys between a list part,
 * numbered from 1 without gaps, and a named part for the rest; `append` and `cutAt` move items
 * between the two as gaps close and open. Maps and tables never store an absent value: setting one
 * removes the key.
 */
#include <algorithm>
#include <map>

#include "host/value/Value.h"

namespace vexa {
namespace {

// Lookups return a reference, so a miss needs an object that outlives the call.
const Value kAbsent;

// The position in a list part that `key` names, counted from 1; 0 when it is no whole number above 0.
size_t listPosition(const Value& key) {
  // A key of 2.5 equals no whole number, so it gives 0 and belongs to the named part.
  const int64_t whole = key.whole();
  return whole > 0 && key.number() == static_cast<double>(whole) ? static_cast<size_t>(whole) : 0;
}

}  // namespace

struct Map::Data {
  // Most maps are a handful of fields, for which a scan beats any index.
  static constexpr size_t kIndexedFrom = 32;

  // Keys are unique here, because entries are added only by `put`, after a failed `find`.
  std::vector<Entry> entries;
  // Covers the first `index.size()` entries; those added later are missing until the next indexed
  // `find`.
  std::map<std::string, size_t, std::less<>> index;

  Entry* find(std::string_view key) {
    if (entries.size() < kIndexedFrom) {
      const auto found = std::ranges::find(entries, key, &Entry::first);
      return found == entries.end() ? nullptr : &*found;
    }
    // Indexes just the entries added since the last time. This relies on unique keys, as a
    // duplicate would leave the index smaller than the entries it has covered.
    for (size_t i = index.size(); i < entries.size(); ++i) index.emplace(entries[i].first, i);
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &entries[found->second];
  }
};

Map::Map() : data_(std::make_shared<Data>()) {}

Map::Map(std::initializer_list<Entry> entries) : Map() {
  for (const auto& [key, value] : entries) put(key, value);
}

const Value& Map::get(std::string_view key) const {
  const Entry* entry = data_->find(key);
  return entry ? entry->second : kAbsent;
}

bool Map::contains(std::string_view key) const {
  return data_->find(key) != nullptr;
}

// A key that exists keeps its place in the order when its value is replaced.
const Map& Map::put(std::string_view key, Value value) const {
  if (value.isAbsent()) {
    remove(key);
  } else if (Entry* entry = data_->find(key)) {
    entry->second = std::move(value);
  } else {
    data_->entries.emplace_back(key, std::move(value));
  }
  return *this;
}

const Map& Map::putAll(const Map& other) const {
  for (const auto& [key, value] : other) put(key, value);
  return *this;
}

void Map::remove(std::string_view key) const {
  const Entry* entry = data_->find(key);
  if (!entry) return;
  // Erasing shifts the entries behind the gap, so the positions in the index would be wrong. The
  // next indexed `find` builds it anew.
  data_->index.clear();
  data_->entries.erase(data_->entries.begin() + (entry - begin()));
}

std::vector<std::string> Map::keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : *this) keys.push_back(entry.first);
  return keys;
}

size_t Map::size() const {
  return data_->entries.size();
}

const Map::Entry* Map::begin() const {
  return data_->entries.data();
}

const Map::Entry* Map::end() const {
  return begin() + size();
}

Array::Array() : items_(std::make_shared<std::vector<Value>>()) {}

Array::Array(std::initializer_list<Value> items) : items_(std::make_shared<std::vector<Value>>(items)) {}

// Positions count from 0 here, unlike those of a table. Past the end, reading gives an absent
// value, and `set` and `remove` do nothing.
const Value& Array::get(size_t position) const {
  return position < size() ? (*items_)[position] : kAbsent;
}

// Takes absent values too, so that the items after one keep their positions.
const Array& Array::add(Value item) const {
  items_->push_back(std::move(item));
  return *this;
}

void Array::set(size_t position, Value item) const {
  if (position < size()) (*items_)[position] = std::move(item);
}

void Array::remove(size_t position) const {
  if (position < size()) items_->erase(items_->begin() + static_cast<ptrdiff_t>(position));
}

size_t Array::size() const {
  return items_->size();
}

const Value* Array::begin() const {
  return items_->data();
}

const Value* Array::end() const {
  return begin() + size();
}

struct Table::Data {
  // Item i has the key i + 1. The key `list.size() + 1` is never in `named`, which `set` relies
  // on.
  std::vector<Value> list;
  std::vector<Entry> named;

  auto findNamed(const Value& key) { return std::ranges::find(named, key, &Entry::first); }

  // Appends, then takes over the numbered keys that the new item joins to the list part.
  void append(Value item) {
    list.push_back(std::move(item));
    // With one item in the list and the keys 3 and 4 in `named`, adding key 2 takes in both, for a
    // length of 4. Each round searches again because erasing invalidates the iterator.
    for (auto next = findNamed(list.size() + 1); next != named.end(); next = findNamed(list.size() + 1)) {
      list.push_back(std::move(next->second));
      named.erase(next);
    }
  }

  // Removes an item; those after the gap keep their numbers as named keys.
  void cutAt(size_t position) {
    // Positions count from 1, so index `position` is the item after the removed one. Cutting 2 out
    // of a, b, c, d leaves a in the list, with c and d under the keys 3 and 4.
    for (size_t i = position; i < list.size(); ++i) named.emplace_back(i + 1, std::move(list[i]));
    list.resize(position - 1);
  }
};

Table::Table() : data_(std::make_shared<Data>()) {}

Table::Table(std::initializer_list<Map::Entry> entries) : Table() {
  for (const auto& [key, value] : entries) set(key, value);
}

Table Table::listOf(std::vector<Value> items) {
  Table table;
  // Absent items are skipped, so those after them move up.
  for (Value& item : items) table.add(std::move(item));
  return table;
}

const Value& Table::get(const Value& key) const {
  if (const size_t position = listPosition(key); position && position <= length())
    return list()[position - 1];
  const auto found = data_->findNamed(key);
  return found == data_->named.end() ? kAbsent : found->second;
}

const Value& Table::operator[](std::string_view key) const {
  for (const auto& [name, value] : named()) {
    // Only text keys can match; the list part is not searched.
    if (const auto* text = std::get_if<std::string>(&name.data_); text && *text == key) return value;
  }
  return kAbsent;
}

const Table& Table::set(const Value& key, Value value) const {
  const size_t position = listPosition(key);
  // Setting the next number extends the list. When the value is absent, `add` ignores it, and
  // there is nothing to remove, since this key is never in the named part.
  if (position == length() + 1) return add(std::move(value));

  if (position && position <= length()) {
    if (value.isAbsent()) {
      data_->cutAt(position);
    } else {
      data_->list[position - 1] = std::move(value);
    }
  } else if (const auto found = data_->findNamed(key); found == data_->named.end()) {
    if (value.isPresent()) data_->named.emplace_back(key, std::move(value));
  } else if (value.isAbsent()) {
    data_->named.erase(found);
  } else {
    found->second = std::move(value);
  }
  return *this;
}

const Table& Table::add(Value item) const {
  if (item.isPresent()) data_->append(std::move(item));
  return *this;
}

void Table::clear() const {
  // The old contents are destroyed at the end of the function, when the table is already empty, so
  // code that runs during their destruction does not meet a half-cleared table.
  const Data released = std::exchange(*data_, {});
}

const std::vector<Value>& Table::list() const {
  return data_->list;
}

const std::vector<Table::Entry>& Table::named() const {
  return data_->named;
}

size_t Table::length() const {
  return list().size();
}

bool Table::empty() const {
  return list().empty() && named().empty();
}

}  // namespace vexa
