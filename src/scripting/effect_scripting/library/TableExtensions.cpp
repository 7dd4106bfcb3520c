/*
 * Adds functions to Lua's global `table` that join, search, filter and reduce tables. They share
 * fixed stack positions, with the table that they work on at the first, and many change that table
 * in place rather than giving a new one. Those for sequences go by position through
 * `checkSequence`, while the others visit entries in the unspecified order of a table walk.
 * Helpers such as `copyItems` and `removeKey` write straight to the first argument, so it has to
 * stay in its slot.
 */
#include <algorithm>
#include <cmath>

#include "scripting/effect_scripting/bridge/Bind.h"
#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/lua/Tables.h"

namespace vexa::effects {
namespace {

// Where the arguments stand: the table, then a second table, a value or a function, then an option.
constexpr int kTable = 1;
constexpr int kOther = 2;
constexpr int kOption = 3;

// Up to 2^53 a double holds each whole number exactly, and the cast to `lua_Integer` stays in
// range.
constexpr double kLargestPosition = 0x1p53;

lua_Integer checkSequence(lua_State* L, int index) {
  luaL_checktype(L, index, LUA_TTABLE);
  return sequenceLength(L, index);
}

// Goes from the last item to the first, so that items can move towards the end of their own table.
void copyItems(lua_State* L, int source, lua_Integer count, lua_Integer destination) {
  // Moving items 1 to 3 to position 2 writes 4, 3 and then 2; the other way round, item 1 would
  // overwrite item 2 before it was read.
  for (auto i = count; i > 0; --i) {
    lua_geti(L, source, i);
    lua_seti(L, kTable, destination + i - 1);
  }
}

// Both lengths are known before the first write, so a table can be appended to itself: {1, 2}
// becomes {1, 2, 1, 2}.
int append(lua_State* L) {
  const auto length = checkSequence(L, kTable);
  copyItems(L, kOther, checkSequence(L, kOther), length + 1);
  return 0;
}

int prepose(lua_State* L) {
  const auto length = checkSequence(L, kTable);
  const auto added = checkSequence(L, kOther);
  // The table's own items make room first. With {c} and {a, b}, c moves to 3, and then a and b
  // take 1 and 2.
  copyItems(L, kTable, length, added + 1);
  copyItems(L, kOther, added, 1);
  return 0;
}

int insertTo(lua_State* L) {
  const double begin = std::round(lua_tonumber(L, kOption));
  // NaN fails this comparison too, so it is refused along with positions that are too large.
  luaL_argcheck(L, begin < kLargestPosition, kOption, "position out of range");
  // A missing option, or one that is no number, reads as 0 and so appends.
  if (begin <= 0) return append(L);
  luaL_checktype(L, kTable, LUA_TTABLE);
  // Items from `begin` on are overwritten, not shifted: {a, b, c} with {x, y} at 2 becomes {a, x,
  // y}.
  copyItems(L, kOther, checkSequence(L, kOther), static_cast<lua_Integer>(begin));
  return 0;
}

// Setting an existing field to nil is allowed while `lua_next` walks the table, which lets `clear`
// and `filter` remove as they go. The raw write runs no metamethod.
void removeKey(lua_State* L, int key) {
  lua_pushvalue(L, key);
  lua_pushnil(L);
  lua_rawset(L, kTable);
}

int clear(lua_State* L) {
  lua::forEachEntry(L, kTable, [L](int key, int) { removeKey(L, key); });
  return 0;
}

// Counts entries under keys of all kinds, not just the sequence.
int countKeys(lua_State* L) {
  lua_Integer count = 0;
  lua::forEachEntry(L, kTable, [&](int, int) { ++count; });
  return answer(L, count);
}

// Where both tables have a key, the value of the second one wins.
int merge(lua_State* L) {
  lua::forEachEntry(L, kOther, [L](int key, int value) { lua::setEntry(L, kTable, key, value); });
  return 0;
}

template <bool kKeys>
int list(lua_State* L) {
  // With the other arguments dropped, the new table is sure to lie at `kTable + 1`.
  lua_settop(L, kTable);
  lua_newtable(L);
  lua::forEachEntry(L, kTable, [L](int key, int value) {
    lua_pushvalue(L, kKeys ? key : value);
    appendTo(L, kTable + 1);
  });
  return 1;
}

int keyOf(lua_State* L) {
  luaL_checktype(L, kTable, LUA_TTABLE);
  lua_settop(L, kOther);
  for (lua_pushnil(L); lua_next(L, kTable);) {
    const bool found = lua_compare(L, -1, kOther, LUA_OPEQ);
    // Only the value is popped: the key on top is either the result or what `lua_next` needs to go
    // on. With several equal values, the walk's order decides which key is given.
    lua_pop(L, 1);
    if (found) return 1;
  }
  return 0;
}

int indexOf(lua_State* L) {
  lua_settop(L, kOption);
  const auto length = checkSequence(L, kTable);
  // A start below 1 is raised to 1, and one behind the end finds nothing.
  for (auto i = std::max<lua_Integer>(luaL_optinteger(L, kOption, 1), 1); i <= length; ++i, lua_pop(L, 1)) {
    lua_geti(L, kTable, i);
    if (lua_compare(L, -1, kOther, LUA_OPEQ)) return answer(L, i);
  }
  return answer(L, false);
}

// Closes the gaps in one pass by moving each kept item down by the number removed so far. Removing
// all a from {a, b, a, c} moves b to 1 and c to 2, and then clears 4 and 3. Without `all`, only
// the first match goes.
lua_Integer removeMatches(lua_State* L, bool all) {
  lua_settop(L, kOther);
  const auto length = checkSequence(L, kTable);
  lua_Integer removed = 0;
  for (lua_Integer i = 1; i <= length; ++i, lua_settop(L, kOther)) {
    lua_geti(L, kTable, i);
    if ((all || removed == 0) && lua_compare(L, -1, kOther, LUA_OPEQ)) {
      ++removed;
    } else {
      lua_seti(L, kTable, i - removed);
    }
  }
  for (auto i = length; i > length - removed; --i) {
    lua_pushnil(L);
    lua_seti(L, kTable, i);
  }
  return removed;
}

int removeValue(lua_State* L) {
  removeMatches(L, true);
  return 0;
}

int removeByValue(lua_State* L) {
  // The option is read before the call, since `removeMatches` cuts the stack down to two values.
  return answer(L, removeMatches(L, lua_toboolean(L, kOption)));
}

// Calls the script's function for each entry, and `use(key, result)` with what it gives.
int callForEach(lua_State* L, auto use) {
  lua_settop(L, kOther);
  lua::forEachEntry(L, kTable, [&](int key, int value) {
    // The function gets the value first and the key second. The indices have to count from the
    // bottom of the stack, as each push would shift relative ones.
    for (const int index : {kOther, value, key}) lua_pushvalue(L, index);
    lua_call(L, 2, 1);
    use(key, lua_gettop(L));
  });
  return 0;
}

int walk(lua_State* L) {
  return callForEach(L, [](int, int) {});
}

int map(lua_State* L) {
  return callForEach(L, [L](int key, int result) { lua::setEntry(L, kTable, key, result); });
}

// Entries stay when the function gives anything but false or nil.
int filter(lua_State* L) {
  return callForEach(L, [L](int key, int result) {
    if (!lua_toboolean(L, result)) removeKey(L, key);
  });
}

int unique(lua_State* L) {
  constexpr int kSeen = 2, kResult = 3;
  // This has to be read before the stack is cut, because the set of seen values takes over the
  // same slot.
  const bool asArray = lua_toboolean(L, kOther);
  lua_settop(L, kTable);
  lua_newtable(L);
  lua_newtable(L);
  lua::forEachEntry(L, kTable, [&](int key, int value) {
    if (!lua::addToSet(L, kSeen, value)) return;
    // Of equal values the first one visited is kept. If {x, x, y} is visited in order, the array
    // is {x, y}, and otherwise x stays under 1 and y under 3.
    asArray ? appendTo(L, kResult) : lua::setEntry(L, kResult, key, value);
  });
  return 1;
}

}  // namespace

// Some names share one function: `hasvalue` gives the key that it found, just as `keyof` does, and
// not a boolean.
void openTableExtensions(lua_State* L) {
  lua_getglobal(L, "table");
  setFunctions(L, {{"append", append},
                   {"prepose", prepose},
                   {"insertto", insertTo},
                   {"clear", clear},
                   {"len", countKeys},
                   {"nums", countKeys},
                   {"merge", merge},
                   {"keys", list<true>},
                   {"values", list<false>},
                   {"hasvalue", keyOf},
                   {"keyof", keyOf},
                   {"indexof", indexOf},
                   {"removevalue", removeValue},
                   {"removebyvalue", removeByValue},
                   {"walk", walk},
                   {"map", map},
                   {"filter", filter},
                   {"unique", unique}});
}

}  // namespace vexa::effects
