#pragma once

#include <algorithm>

#include "host/value/Value.h"

// Every record has `static Record from(const Value&)`, which reads a converted table or a host map and never
// fails: what is missing or of another kind takes its default. Ids are texts, also when sent as numbers.
namespace vexa {

// A number, or a text that spells one.
inline std::optional<int64_t> readWhole(const Value& value) {
  const auto number = value.toNumber();
  if (!number) return std::nullopt;
  return value.isNumber() ? value.whole() : Value(*number).whole();
}

// A number of likes or comments, which is never negative and has room to rise.
inline int64_t readCount(const Value& value, int64_t fallback = 0) {
  return std::clamp<int64_t>(readWhole(value).value_or(fallback), 0, INT64_MAX / 2);
}

// True, or a number of at least 1.
inline bool readFlag(const Value& value) {
  return value.flag(value.toNumber().value_or(0) >= 1);
}

inline std::optional<std::string> readText(const Value& value) {
  return value.isText() || value.isNumber() ? std::optional(value.toText()) : std::nullopt;
}

template <typename Record>
std::optional<Record> readOptional(const Value& value) {
  return value.isTable() || value.isMap() ? std::optional(Record::from(value)) : std::nullopt;
}

template <typename Record>
std::vector<Record> readList(const Value& list) {
  std::vector<Record> records;
  for (const auto& item : list.items()) records.push_back(Record::from(item));
  return records;
}

}  // namespace vexa
