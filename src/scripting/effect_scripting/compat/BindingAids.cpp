/*
 * Adds field access by name to `binding`, and a global function that gives one class forwarders
 * for the functions of another. A forwarder holds two names, the operation's and the property's.
 * When called, it reads the property of its object and calls that operation on the value found
 * there, so both are looked up anew each time.
 */
#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/lua/Tables.h"

namespace vexa::effects {
namespace {

constexpr int kMostForwardedArguments = 9;

// Whether an object and a field name were given; says so on the console when not.
bool namesField(lua_State* L, const char* aid) {
  // A key of false is refused like nil; 0 and the empty string pass.
  if (lua_toboolean(L, 1) && lua_toboolean(L, 2)) return true;
  lua_pushfstring(L, "binding.%s, field name not found!", aid);
  lua_pushvalue(L, 2);
  lua::printValues(L, 2);
  return false;
}

int getObjectField(lua_State* L) {
  lua_settop(L, 2);
  if (!namesField(L, "getObjectField")) return 0;
  lua_gettable(L, 1);
  return 1;
}

int setObjectField(lua_State* L) {
  lua_settop(L, 3);
  if (namesField(L, "setObjectField")) lua_settable(L, 1);
  return 0;
}

int forwardToHeldObject(lua_State* L) {
  constexpr int kOperation = lua_upvalueindex(1), kProperty = lua_upvalueindex(2);
  luaL_checkany(L, 1);
  // Nine arguments after the object are the most; with more, nothing is called and nothing
  // returned. Nils at the end do not count.
  if (argumentCount(L) - 1 > kMostForwardedArguments) return 0;
  lua_pushvalue(L, kProperty);
  lua_gettable(L, 1);
  // The held object takes the slot of its owner and so becomes the operation's first argument.
  lua_replace(L, 1);
  lua_pushvalue(L, kOperation);
  lua_gettable(L, 1);
  return callWithArguments(L, 1);
}

constexpr int kSubClass = 1;
constexpr int kSuperClass = 2;
constexpr int kPropertyName = 3;

void addForwarders(lua_State* L, int operations) {
  lua::forEachEntry(L, operations, [L](int key, int value) {
    if (!lua_isfunction(L, value)) return;
    lua_pushvalue(L, key);
    // This lookup honours the subclass's metatable, so an operation that it inherits is kept as
    // well as one of its own.
    if (lua_gettable(L, kSubClass) != LUA_TNIL) return;
    lua_pushvalue(L, key);
    lua_pushvalue(L, kPropertyName);
    lua_pushcclosure(L, forwardToHeldObject, 2);
    lua::setEntry(L, kSubClass, key, lua_gettop(L));
  });
}

// The engine's classes carry their operations themselves; a script's may keep them in its metatable.
int registerForwarders(lua_State* L) {
  lua_settop(L, kPropertyName);
  if (!lua_toboolean(L, kSuperClass)) return 0;
  addForwarders(L, kSuperClass);
  // Comes second, so where both have a name, the forwarder made for the class itself stays.
  if (lua_getmetatable(L, kSuperClass)) addForwarders(L, lua_gettop(L));
  return 0;
}

}  // namespace

void openBindingAids(lua_State* L) {
  pushGlobalTable(L, "binding");
  setFunctions(L, {{"getObjectField", getObjectField}, {"setObjectField", setObjectField}});
  lua_register(L, "XEMultipleInheritanceRegister", registerForwarders);
}

}  // namespace vexa::effects
