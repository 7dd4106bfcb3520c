/*
 * Opens and closes a Lua state, finds its main thread and registers modules for `require`.
 */
#include "scripting/lua/State.h"

#include <new>

#include "scripting/lua/Stack.h"

namespace vexa::lua {

State::State() : state_(luaL_newstate()) {
  if (!state_) throw std::bad_alloc();
  luaL_openlibs(state_);
}

State::~State() {
  lua_close(state_);
}

lua_State* mainThread(lua_State* L) {
  const StackGuard guard(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
  // The pointer outlives the guard's pop, because the registry still holds the thread.
  return lua_tothread(L, -1);
}

void preload(lua_State* L, const char* name, lua_CFunction open) {
  const StackGuard guard(L);
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  lua_pushcfunction(L, open);
  lua_setfield(L, -2, name);
}

}  // namespace vexa::lua
