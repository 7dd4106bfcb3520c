#pragma once

#include <initializer_list>
#include <string_view>

#include "scripting/lua/Call.h"

// The idioms that the support modules and the binding repeat. All of them may raise.
namespace vexa::effects {

using Functions = std::initializer_list<luaL_Reg>;

// The number of arguments of the running function, not counting nils at the end.
int argumentCount(lua_State* L);

// Calls the method `name` of the value at `object` with the `arguments` on top of the stack.
void callMethod(lua_State* L, int object, const char* name, int arguments = 0, int results = 0);
// The same without results; when the object has no such method, only drops the arguments.
void callIfPresent(lua_State* L, int object, const char* name, int arguments = 0);

// Calls the function on top of the stack with the running function's arguments from `first` on, and gives
// the number of its results, which are then on top.
int callWithArguments(lua_State* L, int first);

// Pushes a global followed through its fields: {"engine", "World"} is `engine.World`.
void pushPath(lua_State* L, std::initializer_list<const char*> path);
// Pushes the global table `name`, which is created when absent.
void pushGlobalTable(lua_State* L, const char* name);

// These set fields of the table on top of the stack, which stays there.
void setFunctions(lua_State* L, Functions functions);
void setInteger(lua_State* L, const char* name, lua_Integer value);
// The function gets `text` as its upvalue.
void setClosure(lua_State* L, const char* name, lua_CFunction function, std::string_view text);
// Replaces the function `name` by `wrapper`, which gets the old one as its upvalue.
void wrapFunction(lua_State* L, const char* name, lua_CFunction wrapper);

// Lets the table on top of the stack find the keys that it lacks in the value at `parent`.
void inheritFrom(lua_State* L, int parent);

// The length of a sequence. It fits an int, so that positions can be added without overflow.
lua_Integer sequenceLength(lua_State* L, int index);
// Pops a value and puts it at the end of the sequence at `index`.
void appendTo(lua_State* L, int index);
// Takes the item at `position` out of the sequence at `index`; the rest close up.
void removeAt(lua_State* L, int index, lua_Integer position);

int doNothing(lua_State* L);

}  // namespace vexa::effects
