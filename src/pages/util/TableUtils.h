#pragma once

#include "host/runtime/Console.h"
#include "host/value/Json.h"

// The bridge between the host's maps and arrays and the pages' plain tables, and the table extensions.
// Wrong input gives a neutral result, and its line goes to the console when one is passed.
namespace vexa::tables {

// The ordinary keys under which a converted table keeps the container it was made from. They never leave the
// app: JSON leaves them out, and so do events and statistics records.
inline constexpr std::string_view kOriMap = kMapSourceKey;
inline constexpr std::string_view kOriArr = kArraySourceKey;

// Convert at every depth, and rename the key "goto" to "gotoStr". `maToTable` gives nothing for nothing, and
// an empty table for what is neither a map nor an array.
Value maToTable(const Value& value, const Console& console = {});
Table mapToTable(const Map& map = {}, const Console& console = {});
Table arrayToTable(const Array& array, const Console& console = {});

// An array of the list part when there is one, else a map of every key. Anything but a table is a wrong call.
Value toMap(const Value& table);
Value toArray(const Value& table);

// The map that a converted table was made from, or the map itself; else a new empty one.
Map sourceOf(const Value& value);
// Takes the back-references out of the table's top level.
void dropSource(const Table& table);

void add(const Table& list, Value value);
// Appends what `other` has under numbers, and copies its other keys.
void addAll(const Value& list, const Value& other, const Console& console = {});
Table merge(const Table& table, const Value& other);
// Copies nested tables too, and shares everything else.
Table copy(const Value& table);
bool isTable(const Value& value);
// True for what is no table. A converted table is never empty: it holds its source.
bool isEmpty(const Value& value);
void removeAll(const Value& table, const Console& console = {});

// Every entry, the list part first.
std::vector<Table::Entry> entriesOf(const Table& table);
// "nil", "boolean", "number", "string", "table", "function", or "userdata" for the host's objects.
std::string_view kindOf(const Value& value);
// A debug text of several lines, and a short form for console lines.
std::string toString(const Value& value);
std::string describe(const Value& value);

}  // namespace vexa::tables
