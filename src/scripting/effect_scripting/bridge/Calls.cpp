/*
 * Small stack idioms over the Lua C API: calling methods, forwarding arguments, reaching values by
 * path, filling tables and editing sequences. Operands are taken from the top of the stack.
 * callIfPresent rests on callMethod, while appendTo and removeAt rest on the bound that
 * sequenceLength checks.
 */
#include "scripting/effect_scripting/bridge/Calls.h"

#include <climits>

#include "scripting/lua/Stack.h"

namespace vexa::effects {

int argumentCount(lua_State* L) {
  // Nils between arguments still count: (a, nil, b, nil) gives 3.
  int count = lua_gettop(L);
  while (count > 0 && lua_isnil(L, count)) --count;
  return count;
}

void callMethod(lua_State* L, int object, const char* name, int arguments, int results) {
  if (!lua::pushMethod(L, object, name)) luaL_error(L, "attempt to call a nil value (method '%s')", name);
  // Function and object arrive above the arguments and have to go beneath them: `a b f o` becomes
  // `f o a b`.
  lua_rotate(L, -arguments - 2, 2);
  lua_call(L, arguments + 1, results);
}

void callIfPresent(lua_State* L, int object, const char* name, int arguments) {
  lua_getfield(L, object, name);
  const bool present = lua_toboolean(L, -1);
  // When the method is there, only the probed field goes, so the arguments are on top again for
  // callMethod.
  lua_pop(L, present ? 1 : 1 + arguments);
  if (present) callMethod(L, object, name, arguments);
}

int callWithArguments(lua_State* L, int first) {
  // Without arguments the function itself stands at 1, so a `first` of 2 falls back to 1 and the
  // call gets none.
  if (first > lua_gettop(L)) first = lua_gettop(L);
  lua_insert(L, first);
  lua_call(L, lua_gettop(L) - first, LUA_MULTRET);
  return lua_gettop(L) - first + 1;
}

void pushPath(lua_State* L, std::initializer_list<const char*> path) {
  lua_pushglobaltable(L);
  for (const char* name : path) {
    lua_getfield(L, -1, name);
    // Drops the parent, so one value is left. A missing last field gives nil; a missing one before
    // it raises.
    lua_remove(L, -2);
  }
}

void pushGlobalTable(lua_State* L, const char* name) {
  lua_pushglobaltable(L);
  luaL_getsubtable(L, -1, name);
  lua_remove(L, -2);
}

void setFunctions(lua_State* L, Functions functions) {
  for (const auto& [name, function] : functions) {
    lua_pushcfunction(L, function);
    lua_setfield(L, -2, name);
  }
}

void setInteger(lua_State* L, const char* name, lua_Integer value) {
  lua_pushinteger(L, value);
  lua_setfield(L, -2, name);
}

void setClosure(lua_State* L, const char* name, lua_CFunction function, std::string_view text) {
  lua::pushText(L, text);
  lua_pushcclosure(L, function, 1);
  lua_setfield(L, -2, name);
}

void wrapFunction(lua_State* L, const char* name, lua_CFunction wrapper) {
  lua_getfield(L, -1, name);
  lua_pushcclosure(L, wrapper, 1);
  lua_setfield(L, -2, name);
}

void inheritFrom(lua_State* L, int parent) {
  // Has to come before the push below, which would shift a relative index.
  parent = lua_absindex(L, parent);
  lua_createtable(L, 0, 1);
  lua_pushvalue(L, parent);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
}

lua_Integer sequenceLength(lua_State* L, int index) {
  const auto length = luaL_len(L, index);
  if (length < 0 || length > INT_MAX) luaL_error(L, "invalid sequence length");
  return length;
}

void appendTo(lua_State* L, int index) {
  lua_seti(L, index, sequenceLength(L, index) + 1);
}

void removeAt(lua_State* L, int index, lua_Integer position) {
  index = lua_absindex(L, index);
  // Taking 2 out of {a, b, c} copies c to 2 and leaves `position` at 3, which is then cleared.
  for (const auto last = sequenceLength(L, index); position < last; ++position) {
    lua_geti(L, index, position + 1);
    lua_seti(L, index, position);
  }
  lua_pushnil(L);
  lua_seti(L, index, position);
}

int doNothing(lua_State*) {
  return 0;
}

}  // namespace vexa::effects
