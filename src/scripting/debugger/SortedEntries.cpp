#include "scripting/debugger/SortedEntries.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "scripting/lua/Stack.h"

namespace vexa::debugger {
namespace {

constexpr lua_Integer kSpareHoles = 16;

struct Key {
  enum Kind { Number, Text, Flag, Object } kind;
  long double number;  // Wide enough for every integer.
  std::string_view text;
  lua_Integer index;
  lua_Integer listPosition;  // 0 unless the key is a positive integer.

  bool operator<(const Key& other) const {
    return std::tie(kind, number, text, index) < std::tie(other.kind, other.number, other.text, other.index);
  }
};

Key describeTop(lua_State* L, lua_Integer index) {
  if (lua_isinteger(L, -1)) {
    const lua_Integer integer = lua_tointeger(L, -1);
    return {Key::Number, static_cast<long double>(integer), {}, index, std::max<lua_Integer>(integer, 0)};
  }
  switch (lua_type(L, -1)) {
    case LUA_TNUMBER: return {Key::Number, lua_tonumber(L, -1), {}, index};
    case LUA_TSTRING: return {Key::Text, 0, lua::checkText(L, -1), index};
    case LUA_TBOOLEAN: return {Key::Flag, lua_toboolean(L, -1) ? 1.0 : 0.0, {}, index};
    default: return {Key::Object, 0, {}, index};
  }
}

}  // namespace

SortedEntries::SortedEntries(lua_State* L, int table, bool holes)
    : L(L), copy_(lua_gettop(L) + 1), keys_(copy_ + 1) {
  lua_newtable(L);
  lua_newtable(L);
  std::vector<Key> keys;
  for (lua_pushnil(L); lua_next(L, table);) {
    lua_pushvalue(L, -2);
    lua_insert(L, -2);
    lua_rawset(L, copy_);
    keys.push_back(describeTop(L, std::ssize(keys) + 1));
    lua_pushvalue(L, -1);
    lua_rawseti(L, keys_, std::ssize(keys));
  }
  std::sort(keys.begin(), keys.end());

  lua_Integer present = 0;
  for (const Key& key : keys) {
    if (key.listPosition == 0) continue;
    ++present;
    if (key.listPosition <= (holes ? 2 * present + kSpareHoles : present)) listSize_ = key.listPosition;
  }
  for (const Key& key : keys) {
    if (key.listPosition == 0 || key.listPosition > listSize_) others_.push_back(key.index);
  }
}

void SortedEntries::push(lua_Integer position) const {
  if (inList(position)) {
    lua_pushinteger(L, position + 1);
  } else {
    lua_rawgeti(L, keys_, others_[position - listSize_]);
  }
  lua_pushvalue(L, -1);
  lua_rawget(L, copy_);
}

}  // namespace vexa::debugger
