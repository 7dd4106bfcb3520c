/*
 * Converts between JSON text and values, and strips source keys from values that are handed on.
 * `Reader` receives the parser's events and fills containers from the outside in, while `Writer`
 * and `Sifter` walk a finished value recursively. Each keeps a stack, `open_`, of the containers
 * it is inside, which bounds the depth; in the latter two it also finds a container that contains
 * itself. `Sifter` has to agree with `Writer` on which tables count as lists, so that a copy is
 * written the same.
 */
#include "host/value/Json.h"

#include <algorithm>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

namespace vexa {
namespace {

using Json = nlohmann::ordered_json;

// The reader accepts 200 nested containers and fails at the next one. The writer puts null in
// place of a container that deep, and the sifter leaves it as it is, so whatever was parsed can
// also be written in full.
constexpr size_t kMaxDepth = 200;

// Builds the value as the parser walks the text, and stops it when the nesting goes too deep.
class Reader final : public Json::json_sax_t {
 public:
  Value result;

  // In an array the absent value keeps its place, but in a map it removes the key, even one that
  // the same object set earlier.
  bool null() override { return store({}); }
  bool boolean(bool flag) override { return store(flag); }
  bool number_integer(int64_t whole) override { return store(whole); }
  bool number_unsigned(uint64_t whole) override {
    // Whole numbers past the signed range become fractions and may lose digits:
    // 18446744073709551615 is stored as 18446744073709551616.
    const bool fits = whole <= std::numeric_limits<int64_t>::max();
    return store(fits ? Value(whole) : Value(static_cast<double>(whole)));
  }
  bool number_float(double fraction, const std::string&) override { return store(fraction); }
  bool string(std::string& text) override { return store(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return open(Map()); }
  bool key(std::string& key) override {
    // One key is enough for all depths, because a container is stored under its key before the
    // keys inside it arrive.
    key_ = std::move(key);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(size_t) override { return open(Array()); }
  bool end_array() override { return close(); }
  bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

 private:
  bool store(Value value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().isMap()) {
      open_.back().map().put(key_, std::move(value));
    } else {
      open_.back().array().add(std::move(value));
    }
    return true;
  }

  bool open(const Value& container) {
    // Stored before it is pushed, or it would be put into itself. The handle on the stack shares
    // its contents with the stored one, so what is added later shows up in the result.
    store(container);
    open_.push_back(container);
    return open_.size() <= kMaxDepth;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<Value> open_;
  std::string key_;
};

class Writer {
 public:
  std::string text;

  void write(const Value& value) {
    switch (value.kind()) {
      case Value::Kind::Flag:
      case Value::Kind::Whole: text += value.toText(); break;
      // JSON has no notation for infinities or NaN.
      case Value::Kind::Fraction: text += std::isfinite(value.number()) ? value.toText() : "null"; break;
      case Value::Kind::Text:
        // The library does the quoting and escaping. The arguments ask for compact output that
        // keeps non-ASCII characters, and for broken UTF-8 to be replaced where the default would
        // throw.
        text += Json(value.text()).dump(-1, ' ', false, Json::error_handler_t::replace);
        break;
      case Value::Kind::Map: writeAll(value.map().identity(), "{}", value.map()); break;
      case Value::Kind::Array: writeAll(value.array().identity(), "[]", value.array()); break;
      case Value::Kind::Table: writeTable(value.table()); break;
      default: text += "null";
    }
  }

 private:
  template <typename Key>
  void write(const std::pair<Key, Value>& entry) {
    // JSON names must be strings, so a key is made text first: the table key 3 is written as "3"
    // in quotes.
    write(Value(entry.first).toText());
    text += ':';
    write(entry.second);
  }

  // A table with a list part loses its named entries here: one with the items 5 and 6 and a key x
  // is written as [5,6].
  void writeTable(const Table& table) {
    // A list converted from an array stays a list, also when it is empty.
    if (table.length() > 0 || table[kArraySourceKey].isArray()) {
      return writeAll(table.identity(), "[]", table.list());
    }
    writeAll(table.identity(), "{}", table.named());
  }

  static bool travels(const Value&) { return true; }
  static bool travels(const Map::Entry& entry) { return !isSourceKey(entry.first); }
  static bool travels(const Table::Entry& entry) { return !isTableSourceKey(entry.first); }

  void writeAll(const void* identity, std::string_view brackets, const auto& content) {
    // Only containers that are still open count, so one that appears twice side by side is written
    // twice, and one inside itself becomes null.
    if (open_.size() >= kMaxDepth || std::ranges::count(open_, identity)) return write({});
    open_.push_back(identity);
    text += brackets[0];
    const char* separator = "";
    for (const auto& item : content) {
      if (!travels(item)) continue;
      // Gives nothing the first time and a comma from then on. It comes after the check for source
      // keys, so a skipped entry leaves no stray comma.
      text += std::exchange(separator, ",");
      write(item);
    }
    text += brackets[1];
    open_.pop_back();
  }

  std::vector<const void*> open_;
};

// Makes the copies that `withoutSources` gives, within the writer's limits.
class Sifter {
 public:
  // Nothing when the value may stay as it is.
  std::optional<Value> sift(const Value& value) {
    switch (value.kind()) {
      case Value::Kind::Map: return within(value.map().identity(), [&] { return siftMap(value.map()); });
      case Value::Kind::Array:
        return within(value.array().identity(), [&] { return siftArray(value.array()); });
      case Value::Kind::Table:
        return within(value.table().identity(), [&] { return siftTable(value.table()); });
      default: return std::nullopt;
    }
  }

 private:
  std::optional<Value> within(const void* identity, const std::function<std::optional<Value>()>& sift) {
    // Nothing means that the value stays as it is, which also ends the walk at a container inside
    // itself.
    if (open_.size() >= kMaxDepth || std::ranges::count(open_, identity)) return std::nullopt;
    open_.push_back(identity);
    auto sifted = sift();
    open_.pop_back();
    return sifted;
  }

  std::optional<Value> siftMap(const Map& map) {
    // What a converted empty list becomes as a map, which would otherwise be left as an empty map.
    if (map[kArraySourceKey].isArray()) return Array();
    // The copy is filled during the scan and dropped if nothing changed, so an untouched map is
    // handed on itself.
    bool changed = false;
    const Map copy;
    for (const auto& [key, item] : map) {
      if (isSourceKey(key)) {
        changed = true;
      } else {
        copy.put(key, siftItem(item, changed));
      }
    }
    return changed ? std::optional<Value>(copy) : std::nullopt;
  }

  std::optional<Value> siftArray(const Array& array) {
    bool changed = false;
    const Array copy;
    for (const auto& item : array) copy.add(siftItem(item, changed));
    return changed ? std::optional<Value>(copy) : std::nullopt;
  }

  std::optional<Value> siftTable(const Table& table) {
    // So that it is still written as a list.
    if (table.length() == 0 && table[kArraySourceKey].isArray()) return Array();
    bool changed = false;
    std::vector<Value> list;
    for (const auto& item : table.list()) list.push_back(siftItem(item, changed));
    // The list part goes first, at its full length, so the numbered keys beyond a gap stay named
    // when they are set below.
    const Table copy = Table::listOf(std::move(list));
    for (const auto& [key, item] : table.named()) {
      if (isTableSourceKey(key)) {
        changed = true;
      } else {
        copy.set(key, siftItem(item, changed));
      }
    }
    return changed ? std::optional<Value>(copy) : std::nullopt;
  }

  Value siftItem(const Value& item, bool& changed) {
    auto sifted = sift(item);
    // Tells the caller that its own copy is needed too, so a change deep down renews each
    // container above it. If only a in {a, b} holds a source key, the outer map and a are new and
    // b is shared.
    changed |= sifted.has_value();
    return sifted ? *std::move(sifted) : item;
  }

  std::vector<const void*> open_;
};

}  // namespace

bool isSourceKey(std::string_view key) {
  return key == kMapSourceKey || key == kArraySourceKey;
}

bool isTableSourceKey(const Value& key) {
  return key.isText() && isSourceKey(key.text());
}

std::optional<Value> parseJson(std::string_view text) {
  Reader reader;
  // The text "null" parses, giving an absent value, which is not the same as the empty result for
  // a failure.
  if (!Json::sax_parse(text, &reader)) return std::nullopt;
  return std::move(reader.result);
}

std::string toJson(const Value& value) {
  Writer writer;
  writer.write(value);
  // A member of a local object is not moved on return by itself, so without `std::move` the text
  // would be copied.
  return std::move(writer.text);
}

Value withoutSources(const Value& value) {
  return Sifter().sift(value).value_or(value);
}

}  // namespace vexa
