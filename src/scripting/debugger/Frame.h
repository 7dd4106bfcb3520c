#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <lua.hpp>

namespace vexa::debugger {

// A running function of some thread. Valid until that function returns. Values are pushed on `L`, which is
// the running thread and need not be the frame's.
class Frame {
 public:
  // Gets the variable's value on top of the stack, and pops it.
  using Visitor = std::function<void(std::string_view name, int index)>;

  // Level 0 is the thread's innermost script function: the native ones above it are the agent's own, or
  // the `error` that ended the thread.
  static std::optional<Frame> at(lua_State* thread, int level);

  // The name, source and line fields.
  lua_Debug describe() const;
  void pushFunction(lua_State* L) const;

  // In order of declaration, without the runtime's own, whose names begin with "(".
  void eachLocal(lua_State* L, const Visitor& visit) const;
  void eachVararg(lua_State* L, const Visitor& visit) const;
  void eachUpvalue(lua_State* L, const Visitor& visit) const;

  // These pop the value.
  void setLocal(lua_State* L, int index) const;
  void setUpvalue(lua_State* L, int index) const;

 private:
  explicit Frame(lua_State* thread) : thread_(thread) {}
  const char* pushLocal(lua_State* L, int index) const;

  lua_State* thread_;
  lua_Debug record_{};
};

// The number of frames on the thread's stack.
int stack_depth(lua_State* thread);
bool deeperThan(lua_State* thread, int depth);
// Whether an error raised in the running function would end the thread: no native caller can catch it.
bool is_safe(lua_State* thread);

}  // namespace vexa::debugger
