#include <string>

#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/lua/Tables.h"

// Lua does not check bytecode, and a damaged chunk crashes the state that runs it. Every way in which a
// script loads a chunk takes text only: the mode that it asks for loses "b", and a binary chunk gets Lua's
// own error.
namespace vexa::effects {
namespace {

constexpr const char* kTextOnly = "t";

// The mode of the argument at `index`, which Lua's own functions take for "bt" when it is missing.
std::string textMode(lua_State* L, int index) {
  std::string mode = luaL_optstring(L, index, "bt");
  std::erase(mode, 'b');
  return mode;
}

// Where `load` keeps the piece that its reader function gave last, while Lua reads it.
constexpr int kPiece = 5;

const char* readPiece(lua_State* L, void*, size_t* size) {
  luaL_checkstack(L, 2, "too many nested functions");
  lua_pushvalue(L, 1);
  lua_call(L, 0, 1);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    *size = 0;
    return nullptr;
  }
  if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
  lua_replace(L, kPiece);
  return lua_tolstring(L, kPiece, size);
}

// The function, with the value at `environment` as its first upvalue unless that is 0; or nil and the
// message.
int loaded(lua_State* L, int status, int environment) {
  if (status != LUA_OK) {
    luaL_pushfail(L);
    lua_insert(L, -2);
    return 2;
  }
  if (environment != 0) {
    lua_pushvalue(L, environment);
    if (!lua_setupvalue(L, -2, 1)) lua_pop(L, 1);
  }
  return 1;
}

// load(chunk [, chunkname [, mode [, env]]])
int load(lua_State* L) {
  const int environment = lua_isnone(L, 4) ? 0 : 4;
  const auto mode = textMode(L, 3);
  size_t size = 0;
  if (const char* text = lua_tolstring(L, 1, &size)) {
    return loaded(L, luaL_loadbufferx(L, text, size, luaL_optstring(L, 2, text), mode.c_str()), environment);
  }
  const char* name = luaL_optstring(L, 2, "=(load)");
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_settop(L, kPiece);
  return loaded(L, lua_load(L, readPiece, nullptr, name, mode.c_str()), environment);
}

// loadfile([filename [, mode [, env]]])
int loadfile(lua_State* L) {
  const char* path = luaL_optstring(L, 1, nullptr);
  const auto mode = textMode(L, 2);
  const int environment = lua_isnone(L, 3) ? 0 : 3;
  return loaded(L, luaL_loadfilex(L, path, mode.c_str()), environment);
}

int allResultsOfTheChunk(lua_State* L, int, lua_KContext) {
  return lua_gettop(L) - 1;
}

// dofile([filename]): the chunk may yield.
int dofile(lua_State* L) {
  const char* path = luaL_optstring(L, 1, nullptr);
  lua_settop(L, 1);
  if (luaL_loadfilex(L, path, kTextOnly) != LUA_OK) return lua_error(L);
  lua_callk(L, 0, LUA_MULTRET, 0, allResultsOfTheChunk);
  return allResultsOfTheChunk(L, LUA_OK, 0);
}

// The searcher of `require` that finds a module in a Lua file on `package.path`.
int searchLuaFile(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_settop(L, 1);
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  if (lua_getfield(L, -1, LUA_LOADLIBNAME) != LUA_TTABLE) return luaL_error(L, "'package' must be a table");
  lua_getfield(L, -1, "searchpath");
  lua_pushvalue(L, 1);
  if (lua_getfield(L, 3, "path") != LUA_TSTRING) return luaL_error(L, "'package.path' must be a string");
  lua_call(L, 2, 2);
  if (lua_isnil(L, -2)) return 1;  // The message of the files that it tried.
  lua_pop(L, 1);
  const char* path = lua_tostring(L, -1);
  if (!path) return luaL_error(L, "'package.searchpath' must give a file name");
  if (luaL_loadfilex(L, path, kTextOnly) != LUA_OK) {
    return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, path, lua_tostring(L, -1));
  }
  lua_insert(L, -2);
  return 2;
}

constexpr luaL_Reg kLoaders[] = {{"load", load}, {"loadfile", loadfile}, {"dofile", dofile}};
constexpr int kLuaFileSearcher = 2;

}  // namespace

void openTextChunks(lua_State* L) {
  lua_pushglobaltable(L);
  for (const auto& [name, function] : kLoaders) {
    lua_pushcfunction(L, function);
    lua::setRawField(L, -2, name);
  }
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  if (lua_getfield(L, -1, LUA_LOADLIBNAME) == LUA_TTABLE && lua_getfield(L, -1, "searchers") == LUA_TTABLE) {
    lua_pushcfunction(L, searchLuaFile);
    lua_rawseti(L, -2, kLuaFileSearcher);
  }
}

}  // namespace vexa::effects
