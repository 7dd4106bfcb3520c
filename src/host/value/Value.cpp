/*
 * Stores one of nine kinds of data in a variant and reads, converts and compares it without
 * throwing for a wrong kind. The kind is the variant's index, so the order of `Kind` has to match
 * the order of the variant's alternatives. Typed readers test the kind and fall back, and the
 * conversions and the comparison build on them. Containers are handles, so reading one out of a
 * value shares its content instead of copying it.
 */
#include "host/value/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "host/value/Json.h"

namespace vexa {
namespace {

// Lookups return references, so a miss needs an object that outlives the call. It also lets a
// chain of lookups go on after the first miss.
const Value kAbsent;

// The upper bound is exclusive because 2^63 is one more than the largest int64_t. NaN fails both
// comparisons. Callers check this before a cast, which would be undefined for a number out of
// range.
bool fitsWhole(double number) {
  return number >= -0x1p63 && number < 0x1p63;
}

// Order does not count. With equal sizes it is enough to look up the entries of one side, as a key
// missing from the other reads as absent and so differs.
bool sameContent(const Map& a, const Map& b) {
  return a.size() == b.size() &&
         std::ranges::all_of(a, [&](const Map::Entry& entry) { return b[entry.first] == entry.second; });
}

// The list parts must agree item by item, while the named keys may come in any order.
bool sameContent(const Table& a, const Table& b) {
  return a.list() == b.list() && a.named().size() == b.named().size() &&
         std::ranges::all_of(a.named(),
                             [&](const auto& entry) { return b.get(entry.first) == entry.second; });
}

}  // namespace

Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(Map map) : data_(std::move(map)) {}
Value::Value(Array array) : data_(std::move(array)) {}
Value::Value(Table table) : data_(std::move(table)) {}
Value::Value(const Value&) = default;
// The source is left absent. A plain move of the variant would leave it holding its old kind, for
// a container with an empty handle inside.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, {})) {}
Value::~Value() = default;

// Both assignments take the new value first: it may live inside the one that it replaces.
Value& Value::operator=(const Value& other) {
  return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
  data_ = std::exchange(other.data_, {});
  return *this;
}

bool Value::truthy() const {
  return isPresent() && flag(true);
}

bool Value::flag(bool fallback) const {
  return isFlag() ? std::get<bool>(data_) : fallback;
}

// 2.9 gives 2 and -2.9 gives -2, while 1e19 and NaN give the fallback.
int64_t Value::whole(int64_t fallback) const {
  if (const auto* whole = std::get_if<int64_t>(&data_)) return *whole;
  const auto* fraction = std::get_if<double>(&data_);
  return fraction && fitsWhole(*fraction) ? static_cast<int64_t>(*fraction) : fallback;
}

double Value::number(double fallback) const {
  if (const auto* whole = std::get_if<int64_t>(&data_)) return static_cast<double>(*whole);
  const auto* fraction = std::get_if<double>(&data_);
  return fraction ? *fraction : fallback;
}

std::string Value::text(std::string_view fallback) const {
  return isText() ? std::get<std::string>(data_) : std::string(fallback);
}

Map Value::map() const {
  return isMap() ? std::get<Map>(data_) : Map();
}

Array Value::array() const {
  return isArray() ? std::get<Array>(data_) : Array();
}

Table Value::table() const {
  return isTable() ? std::get<Table>(data_) : Table();
}

// Null for another kind, which `object<T>()` passes through its cast, so a wrong kind and a wrong
// class look the same to the caller.
std::shared_ptr<Object> Value::anyObject() const {
  const auto* object = std::get_if<std::shared_ptr<Object>>(&data_);
  return object ? *object : nullptr;
}

std::string Value::toText(std::string_view fallback) const {
  switch (kind()) {
    case Kind::Flag: return flag() ? "true" : "false";
    case Kind::Whole: return std::to_string(whole());
    case Kind::Fraction: return numberText(number());
    default: return text(fallback);
  }
}

std::optional<double> Value::toNumber() const {
  if (isNumber()) return number();
  if (!isText()) return std::nullopt;

  const auto& text = std::get<std::string>(data_);
  const char* end = text.data() + text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up, so "12px" and "12 " are refused, and "" already fails as an
  // error. "inf" and "nan" do parse, which is why the result is tested too.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

const Value& Value::operator[](std::string_view key) const {
  if (const auto* map = std::get_if<Map>(&data_)) return (*map)[key];
  if (const auto* table = std::get_if<Table>(&data_)) return (*table)[key];
  return kAbsent;
}

// The result is a copy, so a caller may change the container while going through it. A map gives
// an empty list, as do the plain kinds.
std::vector<Value> Value::items() const {
  if (const auto* array = std::get_if<Array>(&data_)) return {array->begin(), array->end()};
  if (const auto* table = std::get_if<Table>(&data_)) return table->list();
  return {};
}

bool operator==(const Value& a, const Value& b) {
  using Kind = Value::Kind;
  // A whole and a fraction meet as doubles, so beyond 2^53 neighbours can be equal:
  // 9007199254740993 equals 9007199254740992.0. Two wholes have the same kind and are compared
  // exactly below.
  if (a.kind() != b.kind()) return a.isNumber() && b.isNumber() && a.number() == b.number();
  switch (a.kind()) {
    case Kind::Absent: return true;
    case Kind::Flag: return a.flag() == b.flag();
    case Kind::Whole: return a.whole() == b.whole();
    case Kind::Fraction: return a.number() == b.number();
    case Kind::Text: return std::get<std::string>(a.data_) == std::get<std::string>(b.data_);
    // Handles to the same content are equal without a walk through it, even when it holds a NaN
    // or, directly or deeper down, itself.
    case Kind::Map: return a.map().identity() == b.map().identity() || sameContent(a.map(), b.map());
    case Kind::Array:
      return a.array().identity() == b.array().identity() || std::ranges::equal(a.array(), b.array());
    case Kind::Table:
      return a.table().identity() == b.table().identity() || sameContent(a.table(), b.table());
    case Kind::Object: return a.anyObject() == b.anyObject();
  }
  return false;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  return out << toJson(value);
}

std::string numberText(double number) {
  // The range is tested first, since the cast relies on it. Going through int64_t writes 1e17 as
  // "100000000000000000" without an exponent; fractions, larger numbers, infinities and NaN are
  // left to fmt.
  if (fitsWhole(number) && number == std::trunc(number)) return std::to_string(static_cast<int64_t>(number));
  return fmt::format("{}", number);
}

}  // namespace vexa
