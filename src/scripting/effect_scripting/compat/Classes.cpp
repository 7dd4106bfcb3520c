/*
 * Makes class tables for scripts, and the `XEWorldController` class on top of them. makeClass
 * copies the given fields into a new table and links it to its super through `__index`.
 * newController does the same for an object, which also holds a world made by the engine.
 * tickController passes the engine's delta time to the physics scene, if one was created, and then
 * to the script's `onTick`.
 */
#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/effect_scripting/compat/Director.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/lua/Tables.h"

namespace vexa::effects {
namespace {

constexpr const char* kWorld = "__world__";
constexpr const char* kPhysicsScene = "__physicalScene2D__";

int makeClass(lua_State* L) {
  constexpr int kName = 1, kSuper = 2, kFields = 3, kClass = 4;
  lua_settop(L, kFields);
  // The settop before this makes the new table land at kClass.
  lua_newtable(L);
  if (lua_toboolean(L, kFields)) {
    lua::forEachEntry(L, kFields, [L](int key, int value) { lua::setEntry(L, kClass, key, value); });
  }
  // Set after the copy, so it wins over a field of the same name.
  lua_pushvalue(L, kName);
  lua_setfield(L, kClass, "XClassName");
  if (lua_toboolean(L, kSuper)) inheritFrom(L, kSuper);
  return 1;
}

// The name takes the place of the namespace.
int makeUnnamedClass(lua_State* L) {
  lua_settop(L, 3);
  lua_pushliteral(L, "UnnamedClass");
  // `engine:Class(super, fields)` arrives as (engine, super, fields) and goes on as
  // ("UnnamedClass", super, fields).
  lua_replace(L, 1);
  return makeClass(L);
}

int newController(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  lua_settop(L, 2);
  lua_newtable(L);
  lua_pushvalue(L, 2);
  lua_setfield(L, -2, "__name__");
  askEngine(L, "CreateWorld");
  lua_setfield(L, -2, kWorld);
  // The receiver is the parent, so `Sub:new()` gives an object that finds the methods of `Sub`
  // first.
  inheritFrom(L, 1);
  return 1;
}

int getWorld(lua_State* L) {
  lua_settop(L, 1);
  lua_getfield(L, 1, kWorld);
  return 1;
}

int createPhysicsScene(lua_State* L) {
  lua_settop(L, 2);
  askEngine(L, "Get2DPhysicalManager");
  lua_pushvalue(L, 2);
  callMethod(L, -2, "CreateScene", 1, 1);
  // One reference is stored for tickController to find, the other is returned.
  lua_pushvalue(L, -1);
  lua_setfield(L, 1, kPhysicsScene);
  return 1;
}

int tickController(lua_State* L) {
  constexpr int kDelta = 2;
  // Leaves the controller alone, so that the delta time lands at kDelta.
  lua_settop(L, 1);
  askEngine(L, "GetDeltaTime");
  if (lua_getfield(L, 1, kPhysicsScene) != LUA_TNIL) {
    lua_pushvalue(L, kDelta);
    callMethod(L, -2, "Tick", 1);
  }
  lua_pushvalue(L, kDelta);
  callIfPresent(L, 1, "onTick", 1);
  return 0;
}

}  // namespace

void openClassMakers(lua_State* L) {
  lua_register(L, "XLuaClass", makeClass);
  pushGlobalTable(L, "engine");
  setFunctions(L, {{"Class", makeUnnamedClass}, {"XClass", makeClass}});
}

void openWorldController(lua_State* L) {
  lua_pushcfunction(L, makeClass);
  lua_pushliteral(L, "XEWorldController");
  // Goes through lua_call because makeClass resizes the stack and uses fixed indices, which need a
  // frame of their own.
  lua_call(L, 1, 1);
  setFunctions(L, {{"new", newController},
                   {"Create", newController},
                   {"CreateScene", newController},
                   {"GetWorld", getWorld},
                   {"Create2DPhysicalScene", createPhysicsScene},
                   {"__tick__", tickController},
                   {"StartTick", doNothing},
                   {"startTick", doNothing},
                   {"StopTick", doNothing},
                   {"stopTick", doNothing}});
  lua_setglobal(L, "XEWorldController");
}

}  // namespace vexa::effects
