#pragma once

#include <lua.hpp>

// Which threads are debugged. At first that is only the one that opened the session.
namespace vexa::debugger::operations {

// Switch the calling thread; without a session they do nothing.
int on(lua_State* L);
int off(lua_State* L);

// From now on every new coroutine switches itself on when it first runs.
int coro(lua_State* L);
// The same for the threads of the class `MOAICoroutine`, where there is one.
int moai(lua_State* L);

}  // namespace vexa::debugger::operations
