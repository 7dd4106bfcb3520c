#pragma once

#include <string>
#include <string_view>

#include <lua.hpp>

// Simple values as Lua source: on one line, and needing no global to load back.
namespace vexa::debugger {

// Any bytes as a string literal.
std::string quoted(std::string_view text);
// The number at `index`, which comes back with its exact value and as the same kind of number.
std::string numberLiteral(lua_State* L, int index);
// The function at `index` as an expression that loads its code; empty for a native one.
std::string codeLiteral(lua_State* L, int index);
// " --[[text]]", whatever the text holds.
std::string trailingComment(std::string_view text);
// Whether the text may stand after a dot.
bool isName(std::string_view text);

}  // namespace vexa::debugger
