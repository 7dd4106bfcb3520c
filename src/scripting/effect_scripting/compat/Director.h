#pragma once

#include <lua.hpp>

// What the other compatibility modules need of the director, once it is open.
namespace vexa::effects {

// The engine instance that the director found, whatever has become of its global since.
int pushEngine(lua_State* L);
// Replaces the `arguments` on top of the stack by the one result of the engine instance's operation.
void askEngine(lua_State* L, const char* operation, int arguments = 0);

// Makes a listener of the class `engine[className]` that has one handler, adds it to the engine's dispatcher
// without a target, and pushes it.
void pushAddedListener(lua_State* L, const char* className, const char* event, lua_CFunction handler);

}  // namespace vexa::effects
