#pragma once

#include <string_view>

#include <lua.hpp>

namespace vexa::lua {

// Calls `visit(key, value)` with the stack indices of each entry of the table at `table`, and drops what it
// leaves on the stack. Raises when there is no table. A visit may change or remove entries; when it adds
// some, the rest of the walk is in no certain order or ends in a Lua error.
void forEachEntry(lua_State* L, int table, auto visit) {
  table = lua_absindex(L, table);
  luaL_checktype(L, table, LUA_TTABLE);
  lua_pushnil(L);
  for (const int key = lua_gettop(L); lua_next(L, table); lua_settop(L, key)) visit(key, key + 1);
}

// `table[key] = value`, all three being absolute indices.
void setEntry(lua_State* L, int table, int key, int value);
// Adds a value to a table that serves as a set, and tells whether it is new there. The indices are absolute.
bool addToSet(lua_State* L, int set, int value);

// These push the value and return its type. They ask no metatable, so a guard against undefined globals
// stays quiet.
int pushRawField(lua_State* L, int table, std::string_view name);
int pushRawGlobal(lua_State* L, std::string_view name);
// Pops the value.
void setRawField(lua_State* L, int table, std::string_view name);

enum class Weak { Keys, Values };
void pushWeakTable(lua_State* L, Weak part);

}  // namespace vexa::lua
