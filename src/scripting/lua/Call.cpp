/*
 * Runs Lua functions and source text so that an error comes back as a string, and raises errors
 * from C++ text. `run` compiles a chunk and passes it to `protectedCall`, which puts
 * `addTraceback` under the function as message handler and removes it after the call.
 */
#include "scripting/lua/Call.h"

#include <cstdlib>

#include <fmt/format.h>

#include "scripting/lua/Stack.h"

namespace vexa::lua {
namespace {

int addTraceback(lua_State* L) {
  luaL_traceback(L, L, luaL_tolstring(L, 1, nullptr), 1);
  return 1;
}

std::string popMessage(lua_State* L) {
  std::string message(lua_isstring(L, -1) ? checkText(L, -1) : "unknown error");
  lua_pop(L, 1);
  return message;
}

}  // namespace

Error protectedCall(lua_State* L, int arguments, int results) {
  // With 5 values on the stack and 2 arguments, the function lies at 3; the handler takes that
  // place and moves it to 4.
  const int handler = lua_gettop(L) - arguments;
  lua_pushcfunction(L, addTraceback);
  lua_insert(L, handler);
  const int status = lua_pcall(L, arguments, results, handler);
  lua_remove(L, handler);
  if (status == LUA_OK) return std::nullopt;
  return popMessage(L);
}

Error run(lua_State* L, std::string_view source, std::string_view name, int results) {
  // The leading `=` makes Lua show the name as it stands.
  const auto chunkName = fmt::format("={}", name);
  if (luaL_loadbufferx(L, source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) {
    return popMessage(L);
  }
  return protectedCall(L, 0, results);
}

thread_local const void* Handover::pending_ = nullptr;

void* Handover::take(lua_State* L, int index) {
  void* given = lua_touserdata(L, index);
  if (lua_type(L, index) != LUA_TLIGHTUSERDATA || !given || given != pending_) {
    raise(L, "this function runs only what it is handed");
  }
  pending_ = nullptr;
  return given;
}

void raise(lua_State* L, std::string_view message) {
  pushText(L, message);
  lua_error(L);
  std::abort();  // lua_error is not declared as never returning.
}

bool pushMethod(lua_State* L, int object, const char* name) {
  // The field pushed next would shift a relative index.
  object = lua_absindex(L, object);
  if (lua_getfield(L, object, name) == LUA_TNIL) {
    lua_pop(L, 1);
    return false;
  }
  lua_pushvalue(L, object);
  return true;
}

void printValues(lua_State* L, int count) {
  lua_getglobal(L, "print");
  lua_insert(L, -count - 1);
  lua_call(L, count, 0);
}

void printLine(lua_State* L, std::string_view text) {
  pushText(L, text);
  printValues(L, 1);
}

}  // namespace vexa::lua
