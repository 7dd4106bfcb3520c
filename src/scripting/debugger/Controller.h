#pragma once

#include <lua.hpp>

// Controller runs: the agent connects to the IDE and itself runs the script that the IDE loads, in a
// coroutine, from the start after every LOAD.
namespace vexa::debugger::operations {

// Ends when the script does, or at its first error.
int loop(lua_State* L);
// After an error the IDE keeps its console, and then the script starts again.
int scratchpad(lua_State* L);

}  // namespace vexa::debugger::operations
