#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "scripting/lua/Call.h"
#include "scripting/lua/Reference.h"
#include "scripting/lua/Stack.h"

// Careful ways into a state that belongs to somebody else's scripts.
namespace vexa::debugger {

// Runs `body` protected, on an empty stack frame of its own, and gives the bare message of what it raised.
lua::Error attempt(lua_State* L, const std::function<void()>& body);
[[noreturn]] void raiseError(lua_State* L, std::string_view message);

// Any value as `tostring` writes it; when that fails, its error message.
std::string safeText(lua_State* L, int index);
// Nothing unless the value is a string or a number.
std::optional<std::string> optionalText(lua_State* L, int index);

// These push the value and return its type. They ask no metatable, so a guard against undefined globals
// stays quiet.
int pushRawField(lua_State* L, int table, std::string_view name);
int pushRawGlobal(lua_State* L, std::string_view name);
// Pops the value.
void setRawField(lua_State* L, int table, std::string_view name);
// Refers to the value on top of the stack and pops it.
lua::Reference popReference(lua_State* L);

// Pushes the object's method and the object, ready for the arguments; nothing when it has no such method.
bool pushMethod(lua_State* L, int object, const char* name);
// Pushes the function compiled from source text, never from a binary chunk; raises the compiler's message.
void pushCompiled(lua_State* L, std::string_view source, const std::string& chunkName);
// Pops a table and makes it the environment of the function at `function`.
void setEnvironment(lua_State* L, int function);
// Pushes the function's environment: the globals when it has none.
void pushEnvironment(lua_State* L, int function);

// Calls the global `print` with the values on top of the stack, and pops them.
void printValues(lua_State* L, int count);
void printLine(lua_State* L, std::string_view text);

}  // namespace vexa::debugger
