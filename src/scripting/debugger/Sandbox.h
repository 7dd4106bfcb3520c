#pragma once

#include <string_view>

#include "scripting/lua/Call.h"

namespace vexa::debugger {

// Runs a chunk that came from the peer and is meant to be data: as text only, in a state of its own without
// any library, and within a budget of instructions and memory. A success pushes a copy of the chunk's first
// result, in which functions do nothing; a failure pushes nothing.
[[nodiscard]] lua::Error pushData(lua_State* L, std::string_view chunk);

// A command's arguments, split before the options suffix: "--" and a table constructor at the end.
struct WithOptions {
  explicit WithOptions(std::string_view arguments);

  // An empty table when there is no suffix, or it gives no table.
  void pushOptions(lua_State* L) const;

  std::string_view body;
  std::string_view braces;
};

}  // namespace vexa::debugger
