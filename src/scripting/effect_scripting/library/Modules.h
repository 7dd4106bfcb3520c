#pragma once

#include <lua.hpp>

// The support modules that extend Lua's own libraries.
namespace vexa::effects {

// Text chunks only in `load`, `loadfile`, `dofile` and `require`.
void openTextChunks(lua_State* L);
// `math.random` and `math.randomseed` with their generator where no script replaces it.
void openRandom(lua_State* L);
// `string.gmatch` and `coroutine.wrap`, whose functions check the state that they keep.
void openIterators(lua_State* L);
// Tests, case, filling, splitting and trimming in `string`.
void openStringExtensions(lua_State* L);
// HTML and URL escapes, UTF-8 counting and number grouping in `string`.
void openTextFormats(lua_State* L);
// Searching, removing, mapping and the like in `table`.
void openTableExtensions(lua_State* L);
// What follows nested tables: `table.equal`, `table.count` and `table.print`.
void openNestedTables(lua_State* L);

}  // namespace vexa::effects
