/*
 * Moves text between C++ and Lua with explicit lengths, except for upvalues, which come back as a
 * bare C pointer.
 */
#include "scripting/lua/Stack.h"

namespace vexa::lua {

void pushText(lua_State* L, std::string_view text) {
  lua_pushlstring(L, text.data(), text.size());
}

std::string_view checkText(lua_State* L, int index) {
  size_t size = 0;
  const char* text = luaL_checklstring(L, index, &size);
  return {text, size};
}

const char* upvalueText(lua_State* L, int n) {
  if (lua_type(L, lua_upvalueindex(n)) != LUA_TSTRING)
    luaL_error(L, "upvalue %d of this function was replaced", n);
  return lua_tostring(L, lua_upvalueindex(n));
}

std::string toText(lua_State* L, int index) {
  const StackGuard guard(L);
  size_t size = 0;
  // The returned string is built before the guard drops the Lua one that `text` points into.
  const char* text = luaL_tolstring(L, lua_absindex(L, index), &size);
  return {text, size};
}

}  // namespace vexa::lua
