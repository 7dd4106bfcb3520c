#pragma once

#include <lua.hpp>

namespace vexa::effects {

// Calls `visit(key, value)` with the stack indices of each entry of the table at the absolute index `table`,
// and drops what it leaves on the stack. Raises when there is no table. A visit may change or remove
// entries; when it adds some, the rest of the walk is in no certain order or ends in a Lua error.
void forEachEntry(lua_State* L, int table, auto visit) {
  luaL_checktype(L, table, LUA_TTABLE);
  lua_pushnil(L);
  for (const int key = lua_gettop(L); lua_next(L, table); lua_settop(L, key)) visit(key, key + 1);
}

// `table[key] = value`, all three being absolute indices.
inline void setEntry(lua_State* L, int table, int key, int value) {
  lua_pushvalue(L, key);
  lua_pushvalue(L, value);
  lua_settable(L, table);
}

// Adds a value to a table that serves as a set, and tells whether it is new there.
inline bool addToSet(lua_State* L, int set, int value) {
  lua_pushvalue(L, value);
  lua_rawget(L, set);
  const bool known = lua_toboolean(L, -1);
  lua_pop(L, 1);
  lua_pushvalue(L, value);
  lua_pushboolean(L, true);
  lua_rawset(L, set);
  return !known;
}

}  // namespace vexa::effects
