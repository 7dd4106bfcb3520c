#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scripting/debugger/Frame.h"
#include "scripting/lua/Reference.h"

namespace vexa::debugger {

// The variables of a frame as a table in which expressions run: its upvalues, its locals over them, and its
// varargs under "...". Other names are read from and written to the function's own environment.
class Capture {
 public:
  // Without a frame it holds nothing, and every name is a global.
  static Capture capture_vars(lua_State* L, const std::optional<Frame>& frame);

  void push(lua_State* L) const { table_.push(L); }
  // Calls the function on top of the stack in this environment, with the varargs, for all its results.
  void call(lua_State* L) const;

  // Writes what was assigned in the table to the frame, each name to its innermost variable. Other variables
  // are left alone: a function that an expression called may have changed them.
  void restore_vars(lua_State* L);

 private:
  struct Variable {
    std::string name;
    int index;
    bool local;
  };

  void add(lua_State* L, int table, int known, Variable variable);

  std::optional<Frame> frame_;
  std::vector<Variable> variables_;
  int varargs_ = 0;
  lua::Reference table_;
  lua::Reference known_;  // The values as the frame last had them from, or gave them to, the table.
};

}  // namespace vexa::debugger
