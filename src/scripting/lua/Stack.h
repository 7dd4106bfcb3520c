#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <lua.hpp>

namespace vexa::lua {

// Puts the stack back to its present height when the scope ends. While an error unwinds it does nothing:
// the error's value is on top, and the protected call that catches it restores the stack.
class StackGuard {
 public:
  explicit StackGuard(lua_State* L) : state_(L), top_(lua_gettop(L)) {}
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;
  ~StackGuard() {
    if (std::uncaught_exceptions() == exceptions_) lua_settop(state_, top_);
  }

 private:
  lua_State* state_;
  int top_;
  int exceptions_ = std::uncaught_exceptions();
};

// Texts may hold any bytes.
void pushText(lua_State* L, std::string_view text);
// The argument, a string or a number; raises for anything else. Valid while the value is on the stack.
std::string_view checkText(lua_State* L, int index);
// The text in upvalue `n` of the running C function. A script may replace an upvalue with the debug library,
// and then gets an error.
const char* upvalueText(lua_State* L, int n);
// Any value as `tostring` writes it, which may run its `__tostring` and raise.
std::string toText(lua_State* L, int index);

}  // namespace vexa::lua
