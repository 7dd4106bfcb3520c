#pragma once

#include <cstdlib>
#include <new>
#include <utility>

#include <lua.hpp>

namespace vexa::lua {

// A userdata that holds a `T`, recognised by a mark in its own block. A script can give any userdata the
// metatable of another, or put it in another's place in the registry or in a user value, but it cannot write
// the bytes of a block, so only what `make` made is taken for a `T`.
template <typename T>
class Owned {
 public:
  // Pushes the new userdata.
  template <typename... Arguments>
  static T& make(lua_State* L, int userValues, Arguments&&... arguments) {
    auto* block = new (lua_newuserdatauv(L, sizeof(Block), userValues)) Block{&kMark};
    return *new (&block->value) T(std::forward<Arguments>(arguments)...);
  }

  // Null for any other value.
  static T* at(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_rawlen(L, index) != sizeof(Block)) return nullptr;
    auto* block = static_cast<Block*>(lua_touserdata(L, index));
    return block->mark == &kMark ? std::launder(reinterpret_cast<T*>(&block->value)) : nullptr;
  }

  // Raises Lua's error for an argument of the wrong type, naming it `name`, for any other value.
  static T& check(lua_State* L, int index, const char* name) {
    if (T* value = at(L, index)) return *value;
    luaL_typeerror(L, index, name);
    std::abort();  // luaL_typeerror throws, but is not declared so.
  }

 private:
  struct Block {
    const void* mark;
    alignas(T) unsigned char value[sizeof(T)];
  };

  static constexpr char kMark = 0;
};

}  // namespace vexa::lua
