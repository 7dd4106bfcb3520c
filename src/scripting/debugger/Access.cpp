#include "scripting/debugger/Access.h"

namespace vexa::debugger {
namespace {

int runBody(lua_State* L) {
  const auto& body = *static_cast<const std::function<void()>*>(lua::Handover::take(L, 1));
  lua_pop(L, 1);
  body();
  return 0;
}

int convertToText(lua_State* L) {
  luaL_tolstring(L, 1, nullptr);
  return 1;
}

// The index of the upvalue "_ENV", or 0.
int environmentIndex(lua_State* L, int function) {
  for (int index = 1; const char* name = lua_getupvalue(L, function, index); ++index) {
    lua_pop(L, 1);
    if (std::string_view(name) == "_ENV") return index;
  }
  return 0;
}

}  // namespace

lua::Error attempt(lua_State* L, const std::function<void()>& body) {
  const lua::StackGuard guard(L);
  lua_pushcfunction(L, runBody);
  lua_pushlightuserdata(L, const_cast<std::function<void()>*>(&body));
  const lua::Handover handover(&body);
  if (lua_pcall(L, 1, 0, 0) == LUA_OK) return std::nullopt;
  return lua_isnil(L, -1) ? "Unknown error" : safeText(L, -1);
}

std::string safeText(lua_State* L, int index) {
  const lua::StackGuard guard(L);
  lua_pushvalue(L, index);
  lua_pushcfunction(L, convertToText);
  lua_insert(L, -2);
  lua_pcall(L, 1, 1, 0);
  return optionalText(L, -1).value_or("Unknown error");
}

std::optional<std::string> optionalText(lua_State* L, int index) {
  if (!lua_isstring(L, index)) return std::nullopt;
  const lua::StackGuard guard(L);
  lua_pushvalue(L, index);  // A number is converted in place.
  return std::string(lua::checkText(L, -1));
}

void pushCompiled(lua_State* L, std::string_view source, const std::string& chunkName) {
  if (luaL_loadbufferx(L, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) lua_error(L);
}

void setEnvironment(lua_State* L, int function) {
  if (!lua_setupvalue(L, function, environmentIndex(L, function))) lua_pop(L, 1);
}

void pushEnvironment(lua_State* L, int function) {
  if (!lua_getupvalue(L, function, environmentIndex(L, function))) lua_pushglobaltable(L);
}

}  // namespace vexa::debugger
