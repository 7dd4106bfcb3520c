/*
 * Converts the host's maps and arrays to tables and back, and holds the helpers that walk, join,
 * copy and print tables. Conversion and its reverse recurse through small helpers that pass every
 * other value on unchanged. Nearly everything that visits a whole table goes through entriesOf,
 * which returns a separate list, so the table may change during the walk. kindOf sorts values into
 * kinds, and both the conversion and the console lines rest on its answer.
 */
#include "pages/util/TableUtils.h"

#include <fmt/format.h>

#include "host/value/Json.h"
#include "pages/util/Assertion.h"
#include "pages/util/BaseClass.h"

namespace vexa::tables {
namespace {

bool isHostObject(const Value& value) {
  return kindOf(value) == "userdata";
}

Value converted(const Value& value, const Console& console) {
  return isHostObject(value) ? maToTable(value, console) : value;
}

Value forHost(const Value& value) {
  return value.isTable() ? toMap(value) : value;
}

std::string entriesText(const std::vector<Table::Entry>& entries) {
  std::string text = "{";
  for (const auto& [key, value] : entries) {
    // A size of 1 means that only the opening brace is there, so the first entry gets no comma
    // before it.
    text += fmt::format("{}\n{}:{}", text.size() == 1 ? "" : ",", toString(key), toString(value));
  }
  return text + "\n}";
}

}  // namespace

Value maToTable(const Value& value, const Console& console) {
  if (value.isAbsent()) return {};
  if (value.isMap()) return mapToTable(value.map(), console);
  if (value.isArray()) return arrayToTable(value.array(), console);
  console.log("param is not Map or Array !!!!! " + describe(value));
  return Table();
}

Table mapToTable(const Map& map, const Console& console) {
  Table table;
  // Set before the entries, so a map that has this very key itself would replace the reference
  // with its own value.
  table.set(kOriMap, map);
  for (const auto& [key, value] : map) table.set(key == "goto" ? "gotoStr" : key, converted(value, console));
  return table;
}

Table arrayToTable(const Array& array, const Console& console) {
  Table table;
  table.set(kOriArr, array);
  for (const auto& item : array) table.add(converted(item, console));
  return table;
}

Value toMap(const Value& table) {
  ensure(table.isTable(), "t is not table -- ");
  const Table source = table.table();
  // One list item is enough to make the result an array, and the named keys are then left out: a
  // table with the items a, b and a key "name" becomes an array of two.
  if (source.length() > 0) {
    Array array;
    for (const auto& item : source.list()) array.add(forHost(item));
    return array;
  }
  Map map;
  for (const auto& [key, value] : source.named()) map.put(key.toText(), forHost(value));
  return map;
}

Value toArray(const Value& table) {
  return toMap(table);
}

Map sourceOf(const Value& value) {
  return value.isMap() ? value.map() : value[kOriMap].map();
}

void dropSource(const Table& table) {
  for (const auto key : {kOriMap, kOriArr}) {
    // Only a host object is taken out. An ordinary value that happens to stand under one of these
    // keys stays.
    if (isHostObject(table[key])) table.set(key, {});
  }
}

void add(const Table& list, Value value) {
  list.add(std::move(value));
}

void addAll(const Value& list, const Value& other, const Console& console) {
  if (!list.isTable() || !other.isTable()) {
    console.log(fmt::format("list is: {}", kindOf(list)));
    console.log(fmt::format("sub list is: {}", kindOf(other)));
    return;
  }
  // The entries are gathered before the first change, so a list can be added to itself: [a, b]
  // becomes [a, b, a, b] and the loop ends.
  for (const auto& [key, value] : entriesOf(other.table())) {
    if (key.isNumber()) {
      list.table().add(value);
    } else {
      list.table().set(key, value);
    }
  }
}

Table merge(const Table& table, const Value& other) {
  // Entries keep their keys here, numbers included, so they replace what `table` has under them,
  // where addAll would append. The change is made in `table` itself, which is also the result.
  for (const auto& [key, value] : entriesOf(other.table())) table.set(key, value);
  return table;
}

Table copy(const Value& table) {
  Table result;
  for (const auto& [key, value] : entriesOf(table.table())) {
    // Only tables are followed down. The source map of a converted table is a host object, so the
    // copy refers to the same one. A table must not contain itself, or this would not end.
    result.set(key, value.isTable() ? Value(copy(value)) : value);
  }
  return result;
}

bool isTable(const Value& value) {
  return value.isTable();
}

bool isEmpty(const Value& value) {
  return value.table().empty();
}

void removeAll(const Value& table, const Console& console) {
  if (!table.isTable()) return console.log(fmt::format("list is: {} --", kindOf(table)));
  table.table().clear();
}

std::vector<Table::Entry> entriesOf(const Table& table) {
  std::vector<Table::Entry> entries;
  // The size is read before the item goes in, so the keys count from 1.
  for (const auto& item : table.list()) entries.emplace_back(entries.size() + 1, item);
  entries.insert(entries.end(), table.named().begin(), table.named().end());
  return entries;
}

std::string_view kindOf(const Value& value) {
  if (value.isAbsent()) return "nil";
  if (value.isFlag()) return "boolean";
  if (value.isNumber()) return "number";
  if (value.isText()) return "string";
  // Objects of the pages' own classes count as tables, so maToTable passes them through instead of
  // taking them for host containers.
  if (value.isTable() || value.object<BaseClass>()) return "table";
  return value.object<Function>() ? "function" : "userdata";
}

std::string toString(const Value& value) {
  if (value.isText()) return '"' + value.text() + '"';
  if (value.isTable()) return entriesText(entriesOf(value.table()));
  if (const auto object = value.object<BaseClass>()) return entriesText(entriesOf(object->allFields()));
  return describe(value);
}

std::string describe(const Value& value) {
  // Containers are dealt with first. Other objects are told apart by kind and address, and an
  // absent value reads "nil".
  if (value.isMap() || value.isArray() || value.isTable()) return toJson(value);
  if (const auto object = value.object()) return fmt::format("{}: {}", kindOf(value), fmt::ptr(object.get()));
  return value.toText("nil");
}

}  // namespace vexa::tables
