#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <lua.hpp>

namespace vexa::lua {

// What went wrong: the error's message followed by its traceback. Empty after a success.
using Error = std::optional<std::string>;

// Calls the function that lies under its `arguments` on the stack. A success leaves `results` values in
// their place (all of them with LUA_MULTRET), a failure none.
[[nodiscard]] Error protectedCall(lua_State* L, int arguments, int results);

// Compiles and runs source text (never a binary chunk), which messages call `name`.
[[nodiscard]] Error run(lua_State* L, std::string_view source, std::string_view name, int results = 0);

}  // namespace vexa::lua
