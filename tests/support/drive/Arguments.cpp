/*
 * Splits a command's line from left to right, with `rest_` as the cursor that each reader moves
 * forward. Readers must therefore be called in the order in which the line is written, and those
 * that take the whole rest come last. `rest_` is only a view, so the line must outlive the object.
 */
#include "support/drive/Arguments.h"

#include <fmt/format.h>

#include "host/value/Json.h"

namespace vexa::test {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr double kLargestNumber = 1e15;

std::string_view withoutLeadingBlanks(std::string_view text) {
  // A text of blanks alone gives `npos`, which `substr` would reject; the size gives an empty view
  // instead.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::invalid_argument expected(std::string_view meaning) {
  return std::invalid_argument(fmt::format("expected {}", meaning));
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(line) {
  if (rest_.ends_with('\r')) rest_.remove_suffix(1);
}

bool Arguments::empty() const {
  return withoutLeadingBlanks(rest_).empty();
}

std::string Arguments::word(std::string_view meaning) {
  if (empty()) throw expected(meaning);
  rest_ = withoutLeadingBlanks(rest_);
  const auto word = rest_.substr(0, rest_.find_first_of(kBlanks));
  // Only one blank goes with the word, so `verbatim` still sees the others: "type  hi" leaves "
  // hi". The last word has no blank after it, hence the `min`.
  rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
  return std::string(word);
}

std::string Arguments::text(std::string_view meaning) {
  rest_ = withoutLeadingBlanks(rest_);
  return verbatim(meaning);
}

std::string Arguments::verbatim(std::string_view meaning) {
  if (rest_.empty()) throw expected(meaning);
  return std::string(std::exchange(rest_, {}));
}

double Arguments::number(std::string_view meaning) {
  const auto number = Value(word(meaning)).toNumber();
  if (!number || *number < 0 || *number > kLargestNumber) throw expected(meaning);
  return *number;
}

Point Arguments::point() {
  const auto pair = word("X,Y");
  const auto comma = pair.find(',');
  const auto x = Value(pair.substr(0, comma)).toNumber();
  // Without a comma, `x` was read from the whole word, so `y` is left empty to have the pair
  // refused.
  const auto y = comma == std::string::npos ? std::nullopt : Value(pair.substr(comma + 1)).toNumber();
  if (!x || !y) throw expected("X,Y");
  return {*x, *y};
}

Value Arguments::json() {
  if (empty()) return Map();
  const auto value = parseJson(text("JSON"));
  if (!value) throw expected("JSON");
  return *value;
}

}  // namespace vexa::test
