/*
 * Adds functions to Lua's global `string` table that test, count, fill, split and trim texts. Some
 * work on the Lua stack themselves, while others are plain C++ functions on text views that `bind`
 * adapts to Lua. Pattern work is handed to the library's own `find`, `gsub` and `sub`, which
 * travel with the registered functions as upvalues. Filling and tab expansion build their results
 * with the helpers of Text.h, which limit the size of what they make.
 */
#include <algorithm>
#include <cmath>

#include "scripting/effect_scripting/bridge/Bind.h"
#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/effect_scripting/library/Text.h"

namespace vexa::effects {
namespace {

using Text = std::string_view;

constexpr Text kBlanks = " \t\n\r";
constexpr double kTabWidth = 8;
constexpr std::optional<bool> kNil;

// The string library's own functions, as they were when the module ran.
constexpr std::array kBorrowed = {"find", "gsub", "sub"};
// The numbers follow the order of `kBorrowed`, so a change to one needs the same change to the
// other, or `countMatches` and `findPattern` would call the wrong function.
constexpr int kFind = lua_upvalueindex(1);
constexpr int kGsub = lua_upvalueindex(2);
constexpr int kSub = lua_upvalueindex(3);

// Answers a nil among the first `kTexts` arguments with nil and a message.
template <lua_CFunction kFunction, int kTexts = 1>
int orMessage(lua_State* L) {
  // With `kTexts` 1 both tests look at the first argument; with 2 they cover the first and the
  // second.
  if (!lua_isnoneornil(L, 1) && !lua_isnoneornil(L, kTexts)) return kFunction(L);
  lua_pushnil(L);
  lua_pushstring(
      L, kTexts == 1 ? "the string parameter is nil" : "the string or the sub-string parameter is nil");
  return 2;
}

// Where the pattern first matches, counted from 1 with both ends; 0 and 0 when it does not.
std::pair<size_t, size_t> findPattern(lua_State* L, Text text, Text pattern) {
  const lua::StackGuard guard(L);
  lua_pushvalue(L, kFind);
  push(L, std::tuple(text, pattern));
  lua_call(L, 2, 2);
  // Only a script that replaced the upvalue gets a match outside the text.
  const lua_Integer first = lua_tointeger(L, -2), last = lua_tointeger(L, -1);
  const auto size = static_cast<lua_Integer>(text.size());
  // No match leaves nil, which reads as 0 and fails the first test. An empty match is allowed and
  // ends one before its start: an empty pattern in "abc" gives 1 and 0.
  if (first < 1 || last < first - 1 || last > size) return {0, 0};
  return {first, last};
}

// `find` reports the leftmost match, so a match at the start exists exactly when the first one
// begins at 1.
int startWith(lua_State* L) {
  if (lua_isnoneornil(L, 1)) return answer(L, kNil);
  return answer(L, findPattern(L, read<Text>(L, 1), read<Text>(L, 2)).first == 1);
}

// The suffix is reversed before it is taken as a pattern.
int endWith(lua_State* L) {
  if (lua_isnoneornil(L, 1) || lua_isnoneornil(L, 2)) return answer(L, kNil);
  const auto reversed = [L](int index) {
    const auto text = read<Text>(L, index);
    return std::string(text.rbegin(), text.rend());
  };
  // Both texts are turned round, so the end becomes the start: "cab" with "ab" searches "bac" for
  // "ba" and finds it at 1. The temporary strings live until the whole expression is done, which
  // covers the views passed on.
  return answer(L, findPattern(L, reversed(1), reversed(2)).first == 1);
}

int countMatches(lua_State* L) {
  const std::tuple range{read<Text>(L, 1), luaL_optinteger(L, 3, 1), luaL_optinteger(L, 4, -1)};
  const std::tuple substitution{read<Text>(L, 2), Text()};
  // `gsub` waits at the bottom while `sub` cuts out the range, by default 1 to -1, the whole text.
  // The piece then lies where the first argument of `gsub` belongs, with the pattern and an empty
  // replacement pushed after it.
  lua_pushvalue(L, kGsub);
  lua_pushvalue(L, kSub);
  push(L, range);
  lua_call(L, 3, 1);
  push(L, substitution);
  lua_call(L, 3, 2);
  // `gsub` leaves the new text and the number of matches; returning one value hands over only the
  // number on top.
  return 1;
}

// A match that reaches the end of the text counts as none.
int partition(lua_State* L) {
  const auto text = read<Text>(L, 1);
  const auto [first, last] = findPattern(L, text, read<Text>(L, 2));
  if (first == 0 || last == text.size()) {
    push(L, std::tuple(text, Text(), Text()));
  } else {
    // The match is counted from 1 and the views from 0: "a=b" with "=" has first and last 2, which
    // gives "a", "=" and "b".
    push(L,
         std::tuple(text.substr(0, first - 1), text.substr(first - 1, last + 1 - first), text.substr(last)));
  }
  return 3;
}

int split(lua_State* L) {
  lua_settop(L, 2);
  const auto text = lua::toText(L, 1);
  const auto delimiter = lua::toText(L, 2);
  // An empty delimiter would be found at every place without moving `start`, so it is answered
  // with false.
  if (delimiter.empty()) return answer(L, false);
  std::vector<Text> pieces;
  size_t start = 0;
  // The delimiter is plain text here, not a pattern. Neighbouring delimiters leave empty pieces:
  // "a,,b" at "," gives "a", "" and "b".
  for (size_t end; (end = text.find(delimiter, start)) != Text::npos; start = end + delimiter.size()) {
    // The view is made before `substr`, since `std::string::substr` would give a temporary that
    // the piece would outlive. The pieces point into `text`, which has to last until they are
    // answered.
    pieces.push_back(Text(text).substr(start, end - start));
  }
  pieces.push_back(Text(text).substr(start));
  return answer(L, pieces);
}

// An empty text passes, as no character fails the test.
template <bool (*kTest)(char)>
bool consistsOf(Text text) {
  return std::ranges::all_of(text, kTest);
}

// Each tab becomes the full width whatever its column is; a width below 1 removes the tabs.
std::string expandTabs(Text text, std::optional<double> width) {
  return replaced(text, "\t", repeated(" ", width.value_or(kTabWidth)));
}

// The subtraction is done in double, so a text longer than the width gives a negative count and no
// filling instead of a huge unsigned number. "42" at width 5 gets three zeros: "00042".
std::string zeroFilled(Text text, std::optional<double> width) {
  return repeated("0", width.value_or(0) - text.size()).append(text);
}

// The difference counts copies of `fill`, not characters, so a fill of two characters passes the
// width: "ab" at width 5 with "xy" gets three copies.
std::string filledInFront(Text text, double width, std::optional<Text> fill) {
  return repeated(fill.value_or(" "), width - text.size()).append(text);
}

std::string filledBehind(Text text, double width, std::optional<Text> fill) {
  return std::string(text) + repeated(fill.value_or(" "), width - text.size());
}

std::string filledAround(Text text, double width, std::optional<Text> fill) {
  const double excess = width - text.size();
  // An odd excess puts the extra copy behind: "ab" at width 5 has an excess of 3, one copy in
  // front and two behind.
  const double front = std::floor(excess / 2);
  return repeated(fill.value_or(" "), front).append(text) + repeated(fill.value_or(" "), excess - front);
}

// A width that is no number counts as 0.
template <auto F>
int justify(lua_State* L) {
  // Exactly three slots make sure that the second argument exists before it is replaced by its
  // number.
  lua_settop(L, 3);
  lua_pushnumber(L, lua_tonumber(L, 2));
  lua_replace(L, 2);
  return bind<F>(L);
}

// Like a substitution, trimming also tells how many runs its last step removed.
using Trimmed = std::tuple<Text, lua_Integer>;

Trimmed trimmedInFront(Text text) {
  // A text of blanks alone finds nothing, and the minimum turns that into its whole size, leaving
  // an empty text.
  const size_t run = std::min(text.find_first_not_of(kBlanks), text.size());
  return {text.substr(run), run > 0};
}

Trimmed trimmedBehind(Text text) {
  // When nothing but blanks is found, `npos` plus 1 wraps to 0, so nothing is kept.
  const size_t kept = text.find_last_not_of(kBlanks) + 1;
  return {text.substr(0, kept), kept < text.size()};
}

// The count from the front is dropped: " a" gives "a" and 0, while "a " gives "a" and 1.
Trimmed trimmed(Text text) {
  return trimmedBehind(std::get<Text>(trimmedInFront(text)));
}

// Functions without `orMessage` meet a nil in their own way. The empty entry at the end is what
// stops `luaL_setfuncs`.
constexpr luaL_Reg kFunctions[] = {
    {"startWith", startWith},
    {"endwith", endWith},
    {"capitalize", orMessage<bind<ascii::capitalized>>},
    {"count", orMessage<countMatches, 2>},
    {"expendtabs", orMessage<bind<expandTabs>>},
    {"isalnum", orMessage<bind<consistsOf<ascii::isLetterOrDigit>>>},
    {"isalpha", orMessage<bind<consistsOf<ascii::isLetter>>>},
    {"isdigit", orMessage<bind<consistsOf<ascii::isDigit>>>},
    {"islower", orMessage<bind<consistsOf<ascii::isLower>>>},
    {"isupper", orMessage<bind<consistsOf<ascii::isUpper>>>},
    {"join", orMessage<bind<interleaved>, 2>},
    {"lower", orMessage<bind<ascii::lowered>>},
    {"upper", orMessage<bind<ascii::uppered>>},
    {"partition", orMessage<partition, 2>},
    {"zfill", orMessage<bind<zeroFilled>>},
    {"ljust", orMessage<justify<filledInFront>>},
    {"rjust", orMessage<justify<filledBehind>>},
    {"center", orMessage<justify<filledAround>>},
    {"split", split},
    {"ltrim", bind<trimmedInFront>},
    {"rtrim", bind<trimmedBehind>},
    {"trim", bind<trimmed>},
    {"ucfirst", bind<ascii::capitalized>},
    {},
};

}  // namespace

void openStringExtensions(lua_State* L) {
  lua_getglobal(L, "string");
  // The functions have to lie right above the table: `luaL_setfuncs` copies them into each
  // closure, pops them and fills the table below.
  for (const char* name : kBorrowed) pushPath(L, {"string", name});
  luaL_setfuncs(L, kFunctions, kBorrowed.size());
}

}  // namespace vexa::effects
