/*
 * Offers text helpers on three levels. Splitting, replacing and searching run on `Pattern` and
 * work on bytes; the character functions group those bytes by their UTF-8 lead bytes; the JSON and
 * address functions convert between texts and values. `analysisGoto` combines them to read a link
 * description.
 */
#include "pages/util/StringUtils.h"

#include <fmt/format.h>

#include "host/services/Url.h"
#include "host/services/Utf8.h"
#include "host/ui/Ui.h"
#include "host/value/Json.h"
#include "pages/util/Pattern.h"
#include "pages/util/TableUtils.h"

namespace vexa::strings {
namespace {

// Leaves out the continuation bytes 0x80 to 0xBF, and 0xC0 and 0xC1, which do not occur in valid
// UTF-8.
bool beginsCharacter(unsigned char byte) {
  return byte < 0x80 || byte > 0xC1;
}

// Each lead byte with its continuation bytes. What follows no lead byte belongs to no character.
constexpr std::string_view kCharacter = "[%z\x01-\x7F\xC2-\xF4][\x80-\xBF]*";

std::string_view matchedText(std::string_view text, const Pattern::Match& match) {
  return text.substr(match.begin, match.end - match.begin);
}

// The pattern must not match an empty run: the search goes on from the end of the last match, so
// an empty one would be found again forever.
std::vector<std::string> allMatches(std::string_view text, const Pattern& nonEmpty) {
  std::vector<std::string> found;
  for (auto match = nonEmpty.find(text); match; match = nonEmpty.find(text, match->end)) {
    found.emplace_back(matchedText(text, *match));
  }
  return found;
}

std::string expand(std::string_view replacement, std::string_view whole,
                   const std::vector<std::string_view>& captures) {
  std::string result;
  for (size_t i = 0; i < replacement.size(); ++i) {
    if (replacement[i] != '%') {
      result += replacement[i];
      continue;
    }
    // A percent sign at the very end gives a zero byte here, which fits no case below and throws.
    const char escaped = ++i < replacement.size() ? replacement[i] : '\0';
    const int number = escaped - '0';
    if (escaped == '%') {
      result += '%';
    } else if (number == 0 || (number == 1 && captures.empty())) {
      result += whole;
    } else if (number >= 1 && number <= std::min<int>(9, captures.size())) {
      result += captures[number - 1];
    } else {
      throw PatternError("malformed replacement: '%' names no capture");
    }
  }
  return result;
}

// Values stay encoded. A pair without a value is dropped: "p?a=1&b=&c=3" gives only "a" and "c".
Map rawQueryOf(std::string_view url) {
  Map query;
  const auto runs = split(url, "?");
  if (runs.size() < 2) return query;
  for (const auto& pair : split(runs[1], "&")) {
    if (const auto pieces = split(pair, "="); pieces.size() >= 2) query.put(pieces[0], pieces[1]);
  }
  return query;
}

bool isBracketForm(std::string_view text) {
  // Looks for "[", "|" and "]" in this order, as in "[a|b]". A search that starts at npos gives
  // npos, so one missing character fails the whole chain.
  return text.find(']', text.find('|', text.find('['))) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::optional<std::string_view> separators,
                               const Console& console) {
  if (!separators) {
    console.log("split character is nil !!!");
    return {std::string(text)};
  }
  // The separators go into the set as they stand, so pattern syntax works in them: "%s" splits at
  // white space. "a,,b" split at "," gives "a" and "b".
  return allMatches(text, Pattern(fmt::format("[^{}]+", *separators)));
}

std::string trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kSpace) + 1 - first));
}

bool notEmpty(const Value& value) {
  return !value.text().empty();
}

Value copy(const Value& value) {
  return value;
}

size_t length(std::string_view text) {
  return utf8::length(text);
}

Size size(const Ui& ui, std::string_view text, double fontSize) {
  return ui.measureText({{std::string(text)}}, {.size = fontSize});
}

// Counts lead bytes without building the characters: "é" is 0xC3 0xA9 and counts once.
size_t utf8_len(std::string_view text) {
  return std::ranges::count_if(text, beginsCharacter);
}

std::vector<std::string> chars(std::string_view text) {
  return allMatches(text, Pattern(kCharacter));
}

std::string utf8_sub(std::string_view text, double i, double j) {
  const auto characters = chars(text);
  // With five characters, -2 becomes 4. A position still below 1 after this starts at the first
  // character, or as `j` gives an empty text.
  if (i < 0) i += characters.size() + 1;
  if (j < 0) j += characters.size() + 1;
  std::string result;
  for (size_t k = 1; k <= characters.size() && k <= j; ++k) {
    if (k >= i) result += characters[k - 1];
  }
  return result;
}

// Reverses whole characters, so the bytes within each keep their order.
std::string utf8_reverse(std::string_view text) {
  const auto characters = chars(text);
  return fmt::to_string(fmt::join(characters.rbegin(), characters.rend(), ""));
}

std::string replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
  const Pattern search(pattern);
  std::string result;
  std::optional<size_t> lastEnd;
  for (size_t at = 0; at <= text.size();) {
    const auto match = search.matchAt(text, at);
    // An empty match where the last one ended is refused, and one byte is copied instead. This
    // keeps the loop moving: replacing "x*" by "-" in "ab" gives "-a-b-".
    if (match && match->end != lastEnd) {
      result += expand(replacement, matchedText(text, *match), match->captures);
      lastEnd = at = match->end;
    } else {
      result += text.substr(at++, 1);
    }
  }
  return result;
}

bool startsWith(std::string_view text, std::optional<std::string_view> pattern) {
  return pattern && Pattern(*pattern).matchAt(text, 0);
}

bool endsWith(std::string_view text, std::optional<std::string_view> pattern) {
  if (!pattern) return false;
  const Pattern search(*pattern);
  // Tries the starts from left to right, up to the end of the text, where a pattern that can be
  // empty still matches.
  for (size_t begin = 0; begin <= text.size(); ++begin) {
    if (search.matchAt(text, begin, true)) return true;
  }
  return false;
}

std::optional<Range> range(std::string_view text, std::string_view part) {
  const auto match = Pattern(part).find(text);
  if (!match || matchedText(text, *match) != part) return std::nullopt;
  // Turns byte offsets into characters: "a" in "éa" begins at byte 2, after one character, so its
  // location is 2.
  return Range{length(text.substr(0, match->begin)) + 1, length(part)};
}

Map jsonToMap(std::string_view json) {
  return parseJson(json).value_or(Value()).map();
}

Array jsonToArray(std::string_view json) {
  return parseJson(json).value_or(Value()).array();
}

std::string mapToJson(const Map& map) {
  return toJson(map);
}

std::string arrayToJson(const Array& array) {
  return toJson(array);
}

std::string urlEncode(std::string_view text) {
  std::string result;
  // An unsigned byte keeps the argument of `isalnum` valid and the hex form at two digits: "é"
  // becomes "%C3%A9".
  for (const unsigned char byte : text) {
    if (byte == ' ') {
      result += '+';
    } else if ((byte < 0x80 && std::isalnum(byte)) || byte == '.' || byte == '-') {
      result += static_cast<char>(byte);
    } else {
      result += fmt::format("%{:02X}", byte);
    }
  }
  return result;
}

std::string urlDecode(std::string_view text) {
  return percentDecode(text);
}

Value analysisGoto(const Value& gotoText, const Console& console) {
  if (!notEmpty(gotoText)) {
    console.log("gotoStr not correct !!! " + tables::describe(gotoText));
    return Map();
  }
  // Has to come before the JSON step, which would turn "[a|b]" into an empty map.
  if (isBracketForm(gotoText.text())) return gotoText;

  const Map result = jsonToMap(gotoText.text());
  // "prm" is itself a JSON text inside the JSON, so it takes a second parse. If that gives no map,
  // "prm" stays as it was.
  const Value parameters = parseJson(result["m"]["prm"].text()).value_or(Value());
  if (parameters.isMap()) {
    if (parameters["url"].isPresent())
      parameters.map().put("urlParams", rawQueryOf(parameters["url"].text()));
    // Writes through the map that `result` hands out, so this relies on `map()` giving access to
    // the stored one.
    result["m"].map().put("prm", parameters);
  }
  return result;
}

}  // namespace vexa::strings
