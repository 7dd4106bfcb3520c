#pragma once

#include "host/runtime/Console.h"
#include "host/ui/Geometry.h"
#include "host/value/Value.h"

namespace vexa {
class Ui;
}

// The string extensions. Texts are UTF-8; a `pattern` has the syntax of `Pattern`, and a malformed one
// throws.
namespace vexa::strings {

// The runs of bytes that are not in the set `separators`; none of them is empty.
std::vector<std::string> split(std::string_view text, std::optional<std::string_view> separators,
                               const Console& console = {});
// Joins texts and numbers, and skips what is absent.
template <typename... Pieces>
std::string append(const Pieces&... pieces) {
  return (std::string() + ... + Value(pieces).toText());
}
std::string trim(std::string_view text);
// Whether it is a text of at least one byte.
bool notEmpty(const Value& value);
Value copy(const Value& value);

// The host's count of characters, and its measure.
size_t length(std::string_view text);
Size size(const Ui& ui, std::string_view text, double fontSize);

size_t utf8_len(std::string_view text);
// Characters `i` to `j`, counted from 1; a negative position counts from the end.
std::string utf8_sub(std::string_view text, double i, double j = -1);
std::string utf8_reverse(std::string_view text);
std::vector<std::string> chars(std::string_view text);

// In `replacement`, "%1" to "%9" insert a capture, "%0" the whole match and "%%" a percent sign.
std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement);
bool startsWith(std::string_view text, std::optional<std::string_view> pattern);
bool endsWith(std::string_view text, std::optional<std::string_view> pattern);

// In characters; `location` counts from 1.
struct Range {
  size_t location = 0;
  size_t length = 0;
  bool operator==(const Range&) const = default;
};
// Nothing unless the first match of `part`, as a pattern, is `part` itself.
std::optional<Range> range(std::string_view text, std::string_view part);

// What cannot be read gives an empty container.
Map jsonToMap(std::string_view json);
Array jsonToArray(std::string_view json);
std::string mapToJson(const Map& map);
std::string arrayToJson(const Array& array);

// Keeps letters, digits, "." and "-", and writes a space as "+"; decoding leaves "+" alone.
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);

// Reads {"m": {"a", "prm"}} into a map, with "prm" parsed and the query of its "url" under "urlParams". The
// bracket form comes back as it is.
Value analysisGoto(const Value& gotoText, const Console& console = {});

}  // namespace vexa::strings
