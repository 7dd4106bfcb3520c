#pragma once

#include "scripting/effect_scripting/values/MathValue.h"

// What the six math types have in common, and the pieces that their methods are made of.
namespace vexa::effects {

// Publishes the type's table with its tag, key lookup, equality and text form, and leaves it on the stack.
// `construct` gets the arguments of a call of the type after the type itself.
void defineType(lua_State* L, Kind kind, lua_CFunction construct);

// The arguments of a constructor start here.
constexpr int kFirstArgument = 2;

// These move components as they are, be they numbers or not.
void copyComponents(lua_State* L, Kind kind, int from, int to);
void setFromArguments(lua_State* L, Kind kind, int to);

// Constructors' results.
int pushCopy(lua_State* L, Kind kind, int from);
int pushFromArguments(lua_State* L, Kind kind);

[[noreturn]] void raiseWrongType(lua_State* L, Kind kind, std::string_view typeName);
[[noreturn]] void raiseWrongCount(lua_State* L, Kind kind, int count);

// The method `value = F(value, arguments...)`, without a result.
template <auto F>
int update(lua_State* L) {
  write(L, 1, evaluate<F>(L));
  return 0;
}

// The method `value = F(arguments...)`, without a result.
template <auto F>
int assign(lua_State* L) {
  write(L, 1, evaluate<F>(L, 2));
  return 0;
}

// The same method, returning the value that it was called on.
template <lua_CFunction kMethod>
int chained(lua_State* L) {
  kMethod(L);
  lua_settop(L, 1);
  return 1;
}

template <Kind kKind>
int setEach(lua_State* L) {
  setFromArguments(L, kKind, 1);
  return 0;
}

template <Kind kKind>
int setFromValue(lua_State* L) {
  lua_settop(L, 2);
  copyComponents(L, kKind, 2, 1);
  return 0;
}

}  // namespace vexa::effects
