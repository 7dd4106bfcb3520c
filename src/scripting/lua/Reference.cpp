#include "scripting/lua/Reference.h"

#include <utility>

#include "scripting/lua/State.h"

namespace vexa::lua {

Reference::Reference(lua_State* L, int index) : main_(mainThread(L)) {
  lua_pushvalue(L, index);
  slot_ = luaL_ref(L, LUA_REGISTRYINDEX);
}

Reference::Reference(Reference&& other) noexcept
    : main_(other.main_), slot_(std::exchange(other.slot_, LUA_REFNIL)) {}

Reference& Reference::operator=(Reference other) noexcept {
  std::swap(main_, other.main_);
  std::swap(slot_, other.slot_);
  return *this;
}

Reference::~Reference() {
  // The main thread may be in the middle of a call that has filled its stack.
  if (*this && lua_checkstack(main_, 1)) luaL_unref(main_, LUA_REGISTRYINDEX, slot_);
}

void Reference::push(lua_State* L) const {
  if (*this) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot_);
  } else {
    lua_pushnil(L);
  }
}

Reference popReference(lua_State* L) {
  Reference reference(L, -1);
  lua_pop(L, 1);
  return reference;
}

}  // namespace vexa::lua
