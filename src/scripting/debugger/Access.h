#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scripting/lua/Call.h"
#include "scripting/lua/Reference.h"
#include "scripting/lua/Stack.h"
#include "scripting/lua/Tables.h"

// Careful ways into a state that belongs to somebody else's scripts.
namespace vexa::debugger {

// Runs `body` protected, on an empty stack frame of its own, and gives the bare message of what it raised.
lua::Error attempt(lua_State* L, const std::function<void()>& body);

// Any value as `tostring` writes it; when that fails, its error message.
std::string safeText(lua_State* L, int index);
// Nothing unless the value is a string or a number.
std::optional<std::string> optionalText(lua_State* L, int index);

// Pushes the function compiled from source text, never from a binary chunk; raises the compiler's message.
void pushCompiled(lua_State* L, std::string_view source, const std::string& chunkName);
// Pops a table and makes it the environment of the function at `function`.
void setEnvironment(lua_State* L, int function);
// Pushes the function's environment: the globals when it has none.
void pushEnvironment(lua_State* L, int function);

}  // namespace vexa::debugger
