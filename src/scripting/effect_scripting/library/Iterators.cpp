#include <algorithm>

#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/lua/Owned.h"

// Lua's own `string.gmatch` and `coroutine.wrap` give functions that keep their state in upvalues, which a
// script can replace with the debug library and so crash them. These give the same functions, which check
// what they find there: a match's place is in a block of its own, and its texts are searched with Lua's own
// `string.find`.
namespace vexa::effects {
namespace {

lua_CFunction luaFind = nullptr;

// Where the next search starts, and the end of the last match, both from 0.
struct Matching {
  lua_Integer start = 0;
  lua_Integer lastEnd = -1;
};

using MatchingBlock = lua::Owned<Matching>;
enum MatchingTexts { kSubject = 1, kPattern };

const char* textOf(lua_State* L, int matching, MatchingTexts which, size_t* size) {
  if (lua_getiuservalue(L, matching, which) != LUA_TSTRING)
    luaL_error(L, "the texts of this match were replaced");
  return lua_tolstring(L, -1, size);
}

// Calls Lua's own `string.find` as though the iterator had: an error names the iterator's caller.
int find(lua_State* L, lua_Integer init) {
  const int base = lua_gettop(L) - 2;
  lua_pushcfunction(L, luaFind);
  lua_insert(L, base + 1);
  lua_pushinteger(L, init);
  if (lua_pcall(L, 3, LUA_MULTRET, 0) != LUA_OK) {
    if (lua_type(L, -1) == LUA_TSTRING) {
      luaL_where(L, 1);
      lua_insert(L, -2);
      lua_concat(L, 2);
    }
    return lua_error(L);
  }
  return lua_gettop(L) - base;
}

int nextMatch(lua_State* L) {
  auto* matching = MatchingBlock::at(L, lua_upvalueindex(1));
  if (!matching) return luaL_error(L, "the state of this match was replaced");
  lua_settop(L, 0);
  lua_pushvalue(L, lua_upvalueindex(1));
  size_t length = 0;
  size_t patternLength = 0;
  textOf(L, 1, kSubject, &length);
  const char* pattern = textOf(L, 1, kPattern, &patternLength);
  // A caret at the start anchors nothing here.
  if (patternLength > 0 && pattern[0] == '^') {
    lua_pushliteral(L, "%");
    lua_insert(L, -2);
    lua_concat(L, 2);
  }
  while (matching->start <= static_cast<lua_Integer>(length)) {
    lua_settop(L, 3);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    const int results = find(L, matching->start + 1);
    if (lua_isnil(L, 4)) break;
    const lua_Integer first = lua_tointeger(L, 4) - 1;
    const lua_Integer end = lua_tointeger(L, 5);
    if (end == matching->lastEnd) {
      matching->start = first + 1;
      continue;
    }
    matching->start = matching->lastEnd = end;
    if (results > 2) return results - 2;
    lua_pushlstring(L, lua_tostring(L, 2) + first, static_cast<size_t>(end - first));
    return 1;
  }
  matching->start = static_cast<lua_Integer>(length) + 1;
  return 0;
}

int gmatch(lua_State* L) {
  size_t length = 0;
  luaL_checklstring(L, 1, &length);
  luaL_checkstring(L, 2);
  lua_Integer init = luaL_optinteger(L, 3, 1);
  const auto size = static_cast<lua_Integer>(length);
  if (init < 0) init = -init > size ? 1 : size + init + 1;
  if (init == 0) init = 1;
  auto& matching = MatchingBlock::make(L, 2);
  matching.start = std::min(init - 1, size + 1);
  lua_pushvalue(L, 1);
  lua_setiuservalue(L, -2, kSubject);
  lua_pushvalue(L, 2);
  lua_setiuservalue(L, -2, kPattern);
  lua_pushcclosure(L, nextMatch, 1);
  return 1;
}

// As Lua's own: the coroutine's results, or its error with the caller's place in front of a text.
int resumeWrapped(lua_State* L) {
  lua_State* co = lua_tothread(L, lua_upvalueindex(1));
  if (!co) return luaL_error(L, "the coroutine of this function was replaced");
  const int arguments = lua_gettop(L);
  int results = 0;
  int status = LUA_ERRRUN;
  if (!lua_checkstack(co, arguments)) {
    lua_pushliteral(L, "too many arguments to resume");
  } else {
    lua_xmove(L, co, arguments);
    status = lua_resume(co, L, arguments, &results);
    if (status == LUA_OK || status == LUA_YIELD) {
      if (lua_checkstack(L, results + 1)) {
        lua_xmove(co, L, results);
        return results;
      }
      lua_pop(co, results);
      lua_pushliteral(L, "too many results to resume");
      status = LUA_ERRRUN;
    } else {
      lua_xmove(co, L, 1);
    }
  }
  if (const int own = lua_status(co); own != LUA_OK && own != LUA_YIELD) {
    status = lua_resetthread(co);
    lua_xmove(co, L, 1);
  }
  if (status != LUA_ERRMEM && lua_type(L, -1) == LUA_TSTRING) {
    luaL_where(L, 1);
    lua_insert(L, -2);
    lua_concat(L, 2);
  }
  return lua_error(L);
}

int wrap(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  lua_State* co = lua_newthread(L);
  lua_pushvalue(L, 1);
  lua_xmove(L, co, 1);
  lua_pushcclosure(L, resumeWrapped, 1);
  return 1;
}

}  // namespace

void openIterators(lua_State* L) {
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  if (lua_getfield(L, -1, LUA_STRLIBNAME) == LUA_TTABLE) {
    lua_getfield(L, -1, "find");
    if (!luaFind) luaFind = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    if (luaFind) {
      lua_pushcfunction(L, gmatch);
      lua_setfield(L, -2, "gmatch");
    }
  }
  if (lua_getfield(L, -2, LUA_COLIBNAME) == LUA_TTABLE) {
    lua_pushcfunction(L, wrap);
    lua_setfield(L, -2, "wrap");
  }
}

}  // namespace vexa::effects
