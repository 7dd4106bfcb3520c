#pragma once

#include <lua.hpp>

namespace vexa::debugger {

// Makes `require "torvix"` load the debugging agent into this state; docs/debugger.md describes the module.
// Loading needs `require "socket"` to give LuaSocket. From its first session on the agent uses the state's
// extra space (`lua_getextraspace`), which the host must leave to it.
void preloadTorvix(lua_State* L);

}  // namespace vexa::debugger
