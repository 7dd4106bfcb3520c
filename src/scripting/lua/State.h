#pragma once

#include <lua.hpp>

namespace vexa::lua {

// Owns a Lua state with the standard libraries open. It converts to the pointer that the Lua API takes.
class State {
 public:
  State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State();

  operator lua_State*() const { return state_; }

 private:
  lua_State* state_;
};

// The thread that lives as long as the state of `L`, which may be a coroutine.
lua_State* mainThread(lua_State* L);

// Makes `require(name)` load the module by calling `open`.
void preload(lua_State* L, const char* name, lua_CFunction open);

}  // namespace vexa::lua
