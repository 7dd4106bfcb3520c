/*
 * Reads and writes table entries through the stack; only `setEntry` can run a metamethod.
 */
#include "scripting/lua/Tables.h"

#include "scripting/lua/Stack.h"

namespace vexa::lua {

void setEntry(lua_State* L, int table, int key, int value) {
  lua_pushvalue(L, key);
  lua_pushvalue(L, value);
  lua_settable(L, table);
}

bool addToSet(lua_State* L, int set, int value) {
  lua_pushvalue(L, value);
  lua_rawget(L, set);
  const bool known = lua_toboolean(L, -1);
  lua_pop(L, 1);
  lua_pushvalue(L, value);
  lua_pushboolean(L, true);
  // A nil or NaN value passes the lookup as unknown but raises at this store, since neither can be
  // a key.
  lua_rawset(L, set);
  return !known;
}

int pushRawField(lua_State* L, int table, std::string_view name) {
  // Resolved before the push, or -1 would come to mean the name instead of the table.
  table = lua_absindex(L, table);
  pushText(L, name);
  return lua_rawget(L, table);
}

int pushRawGlobal(lua_State* L, std::string_view name) {
  lua_pushglobaltable(L);
  const int type = pushRawField(L, -1, name);
  lua_remove(L, -2);
  return type;
}

void setRawField(lua_State* L, int table, std::string_view name) {
  table = lua_absindex(L, table);
  pushText(L, name);
  // Puts the name below the value, the order that the store takes.
  lua_insert(L, -2);
  lua_rawset(L, table);
}

void pushWeakTable(lua_State* L, Weak part) {
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushstring(L, part == Weak::Keys ? "k" : "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
}

}  // namespace vexa::lua
