#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vexa {

class Value;

// The three containers are handles: a copy refers to the same content, and `const` does not reach it.
// Reading what is not there gives an absent value.

// The host's map: text keys, kept in the order of their first `put`.
class Map {
 public:
  using Entry = std::pair<std::string, Value>;

  Map();
  Map(std::initializer_list<Entry> entries);

  const Value& get(std::string_view key) const;
  const Value& operator[](std::string_view key) const { return get(key); }
  bool contains(std::string_view key) const;
  // An absent value removes the key.
  const Map& put(std::string_view key, Value value) const;
  const Map& putAll(const Map& other) const;
  void remove(std::string_view key) const;

  std::vector<std::string> keys() const;
  size_t size() const;
  bool empty() const { return size() == 0; }
  const Entry* begin() const;
  const Entry* end() const;

  // A new map with the same entries; nested containers stay shared.
  Map clone() const { return Map().putAll(*this); }
  const void* identity() const { return data_.get(); }

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

// The host's array; positions count from 0.
class Array {
 public:
  Array();
  Array(std::initializer_list<Value> items);

  const Value& get(size_t position) const;
  const Value& operator[](size_t position) const { return get(position); }
  const Array& add(Value item) const;
  // Both do nothing at a position outside the array.
  void set(size_t position, Value item) const;
  void remove(size_t position) const;

  size_t size() const;
  bool empty() const { return size() == 0; }
  const Value* begin() const;
  const Value* end() const;
  const void* identity() const { return items_.get(); }

 private:
  std::shared_ptr<std::vector<Value>> items_;
};

// The pages' plain table: a list part under the keys 1, 2, 3, ... up to the first gap, and named keys
// (texts, and numbers outside that run) in the order of their first `set`.
class Table {
 public:
  using Entry = std::pair<Value, Value>;

  Table();
  Table(std::initializer_list<Map::Entry> entries);
  static Table listOf(std::vector<Value> items);

  const Value& get(const Value& key) const;
  const Value& operator[](std::string_view key) const;
  // An absent value removes the key.
  const Table& set(const Value& key, Value value) const;
  const Table& add(Value item) const;
  void clear() const;

  const std::vector<Value>& list() const;
  const std::vector<Entry>& named() const;
  size_t length() const;
  bool empty() const;
  const void* identity() const { return data_.get(); }

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

// Base of everything else that a value can refer to.
class Object {
 public:
  virtual ~Object() = default;
};

// What JSON, the host and the pages hand to one another. Every reader gives its fallback for a value of
// another kind, so `answer["data"]["profile"]["name"].text()` is safe whatever the server sent.
class Value {
 public:
  enum class Kind { Absent, Flag, Whole, Fraction, Text, Map, Array, Table, Object };

  Value() = default;
  template <std::same_as<bool> T>
  Value(T flag) : data_(flag) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T whole) : data_(static_cast<int64_t>(whole)) {}
  Value(double fraction) : data_(fraction) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(Map map);
  Value(Array array);
  Value(Table table);
  template <std::derived_from<Object> T>
  Value(std::shared_ptr<T> object) {
    if (object) data_ = std::shared_ptr<Object>(std::move(object));
  }
  template <std::convertible_to<Value> T>
  Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

  // Out of line: the variant's code would otherwise be compiled again in every file.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isAbsent() const { return kind() == Kind::Absent; }
  bool isPresent() const { return !isAbsent(); }
  bool isFlag() const { return kind() == Kind::Flag; }
  bool isNumber() const { return kind() == Kind::Whole || kind() == Kind::Fraction; }
  bool isText() const { return kind() == Kind::Text; }
  bool isMap() const { return kind() == Kind::Map; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isTable() const { return kind() == Kind::Table; }
  // Everything but an absent value and `false`; 0 and "" count as true.
  bool truthy() const;

  bool flag(bool fallback = false) const;
  // A fraction is cut towards zero; one that does not fit gives the fallback.
  int64_t whole(int64_t fallback = 0) const;
  double number(double fallback = 0) const;
  std::string text(std::string_view fallback = {}) const;
  // The container itself, or a new empty one.
  Map map() const;
  Array array() const;
  Table table() const;
  template <std::derived_from<Object> T = Object>
  std::shared_ptr<T> object() const {
    return std::dynamic_pointer_cast<T>(anyObject());
  }

  // A text as it is, a number or a flag written out (12, never 12.0); otherwise the fallback.
  std::string toText(std::string_view fallback = {}) const;
  // A number as it is, or a text that spells a finite one.
  std::optional<double> toNumber() const;

  // The field of a map or a table.
  const Value& operator[](std::string_view key) const;
  // The items of an array or of a table's list part.
  std::vector<Value> items() const;

  // Numbers compare by value (1 == 1.0), containers by content, objects by identity.
  friend bool operator==(const Value& a, const Value& b);
  // For diagnostics.
  friend std::ostream& operator<<(std::ostream& out, const Value& value);

 private:
  friend class Table;
  std::shared_ptr<Object> anyObject() const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Map, Array, Table, std::shared_ptr<Object>>
      data_;
};

// A number with the digits it needs: "12", "0.5".
std::string numberText(double number);

}  // namespace vexa
