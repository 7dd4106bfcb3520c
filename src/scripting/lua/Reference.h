#pragma once

#include <lua.hpp>

namespace vexa::lua {

// Keeps a Lua value alive through the registry. It must end before its state is closed, or while that
// happens (as part of a userdata). An empty reference stands for nil.
class Reference {
 public:
  Reference() = default;
  // Refers to the value at `index` and leaves the stack as it is.
  Reference(lua_State* L, int index);
  Reference(Reference&& other) noexcept;
  Reference& operator=(Reference other) noexcept;
  ~Reference();

  // `L` is any thread of the same state.
  void push(lua_State* L) const;
  explicit operator bool() const { return slot_ != LUA_REFNIL; }

 private:
  lua_State* main_ = nullptr;
  int slot_ = LUA_REFNIL;
};

// Refers to the value on top of the stack and pops it.
Reference popReference(lua_State* L);

}  // namespace vexa::lua
