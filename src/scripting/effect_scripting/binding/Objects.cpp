/*
 * Gives each engine object one userdata that holds a shared pointer and three user values: its
 * class, its fields and its weak links. A weak registry table maps object addresses to these
 * handles, so pushing an object again finds the same one. Class definitions fill further registry
 * tables, which serve operation lookup, casts and error messages. The metatable made by
 * `openObjects` must exist before an object is pushed.
 */
#include "scripting/effect_scripting/binding/Objects.h"

#include <cstdlib>

#include "scripting/lua/Owned.h"
#include "scripting/lua/Tables.h"

namespace vexa::effects {
namespace {

// In the registry, where each class's table also stands under the name of its C++ type.
constexpr const char* kObjectBehaviour = "engine object";
constexpr const char* kHandles = "effects.handles";
constexpr const char* kClassNames = "effects.classNames";
constexpr const char* kClassTests = "effects.classTests";

// Lua numbers user values from 1. The last one doubles as their count when a handle is made, so a
// new entry has to go before it or replace it there.
enum UserValue { kClass = 1, kFields, kLooseLinks };

using Handle = lua::Owned<Shared<Object>>;

Shared<Object>& checkHandle(lua_State* L) {
  return Handle::check(L, 1, kObjectBehaviour);
}

// Makes the table on first use, so objects without fields or links cost none. `index` must be
// absolute, as the pushes move the top.
void pushUserTable(lua_State* L, int index, UserValue which) {
  if (lua_getiuservalue(L, index, which) == LUA_TTABLE) return;
  lua_pop(L, 1);
  which == kLooseLinks ? lua::pushWeakTable(L, lua::Weak::Values) : lua_newtable(L);
  lua_pushvalue(L, -1);
  lua_setiuservalue(L, index, which);
}

int getField(lua_State* L) {
  checkHandle(L);
  // Fields come first, so a value that a script stores on an object hides the class operation of
  // the same name.
  for (const UserValue place : {kFields, kClass}) {
    if (lua_getiuservalue(L, 1, place) != LUA_TTABLE) continue;
    lua_pushvalue(L, 2);
    if (lua_gettable(L, -2) != LUA_TNIL) return 1;
  }
  return 0;
}

int setField(lua_State* L) {
  checkHandle(L);
  lua_settop(L, 3);
  pushUserTable(L, 1, kFields);
  // Moves the fields table below key and value, the order that lua_rawset expects.
  lua_insert(L, 2);
  lua_rawset(L, 2);
  return 0;
}

// Leaves an empty pointer, because a script's own finaliser can bring the handle back. Another userdata that
// a script gave this behaviour is left alone.
int release(lua_State* L) {
  if (auto* handle = Handle::at(L, 1)) handle->reset();
  return 0;
}

// Pops a value into a table of the registry.
void record(lua_State* L, const char* table, const char* key) {
  luaL_getsubtable(L, LUA_REGISTRYINDEX, table);
  lua_insert(L, -2);
  lua_setfield(L, -2, key);
  lua_pop(L, 1);
}

// Leaves the registry table below the value; callers restore the stack or return.
int pushRecord(lua_State* L, const char* table, const char* key) {
  lua_getfield(L, LUA_REGISTRYINDEX, table);
  return lua_getfield(L, -1, key);
}

}  // namespace

void openObjects(lua_State* L) {
  luaL_newmetatable(L, kObjectBehaviour);
  setFunctions(L, {{"__index", getField}, {"__newindex", setField}, {"__gc", release}});
  // Scripts get false from getmetatable, and setmetatable refuses to replace it.
  lua_pushboolean(L, false);
  lua_setfield(L, -2, "__metatable");
  lua::pushWeakTable(L, lua::Weak::Values);
  lua_setfield(L, LUA_REGISTRYINDEX, kHandles);
}

void closeObjects(lua_State* L) {
  lua_pushnil(L);
  lua_setfield(L, LUA_REGISTRYINDEX, kHandles);
}

void pushObject(lua_State* L, const Shared<Object>& object) {
  if (!object) return lua_pushnil(L);
  if (lua_getfield(L, LUA_REGISTRYINDEX, kHandles) != LUA_TTABLE) luaL_error(L, "the engine has shut down");
  // A script may have put something else in the table.
  lua_rawgetp(L, -1, object.get());
  // The comparison also rejects a handle that `release` has emptied, and a new one then takes its
  // place.
  if (const auto* known = Handle::at(L, -1); !known || *known != object) {
    lua_pop(L, 1);
    auto& handle = Handle::make(L, kLooseLinks);
    if (luaL_getmetatable(L, kObjectBehaviour) != LUA_TTABLE)
      luaL_error(L, "engine objects lost their metatable");
    lua_setmetatable(L, -2);
    // Filled once the metatable is set, so an error before this point leaves no pointer that
    // `__gc` would miss.
    handle = object;
    // typeid of a reference gives the dynamic type: a FilterNode held as a Node still finds
    // FilterNode's operations. A type without a class table leaves nil here, which `getField`
    // skips.
    const Object& instance = *object;
    lua_getfield(L, LUA_REGISTRYINDEX, typeid(instance).name());
    lua_setiuservalue(L, -2, kClass);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, -3, object.get());
  }
  lua_remove(L, -2);
}

Shared<Object> toObject(lua_State* L, int index) {
  const auto* handle = Handle::at(L, index);
  return handle ? *handle : nullptr;
}

void pushLooseLinks(lua_State* L, int index) {
  pushUserTable(L, index, kLooseLinks);
}

int cast(lua_State* L) {
  luaL_argcheck(L, pushRecord(L, kClassTests, luaL_checkstring(L, 2)) == LUA_TFUNCTION, 2, "unknown class");
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  lua_toboolean(L, -1) ? lua_pushvalue(L, 1) : lua_pushnil(L);
  return 1;
}

void defineClass(lua_State* L, const ClassDefinition& definition, Functions operations) {
  const lua::StackGuard guard(L);
  lua_pushstring(L, definition.name);
  record(L, kClassNames, definition.type.name());
  lua_pushcfunction(L, definition.isInstance);
  record(L, kClassTests, definition.name);

  pushGlobalTable(L, "engine");
  const int space = lua_gettop(L);
  if (definition.base) lua_getfield(L, space, definition.base);
  // This same table is published as `engine[name]`, so patches to it reach existing objects, while
  // assigning another table to that name does not.
  luaL_getsubtable(L, LUA_REGISTRYINDEX, definition.type.name());
  setMathFunctions(L, operations);
  if (definition.base) inheritFrom(L, -2);
  lua_setfield(L, space, definition.name);
}

void raiseNotOfClass(lua_State* L, int index, const std::type_info& type) {
  const int top = lua_gettop(L);
  pushRecord(L, kClassNames, type.name());
  // Copied, because the next line pops the Lua string.
  const std::string name = luaL_optstring(L, -1, kObjectBehaviour);
  // Without this an absent argument would be misreported: with an empty stack and index 1, the
  // record table would sit at 1 and be named as the argument's type instead of "no value".
  lua_settop(L, top);
  luaL_typeerror(L, index, name.c_str());
  std::abort();  // luaL_typeerror throws, but is not declared so.
}

}  // namespace vexa::effects
