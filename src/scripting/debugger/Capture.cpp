#include "scripting/debugger/Capture.h"

#include "scripting/debugger/Access.h"

namespace vexa::debugger {
namespace {

constexpr const char* kVarargs = "...";

// Pops the environment.
void fallThrough(lua_State* L, int table) {
  lua_createtable(L, 0, 2);
  for (const char* event : {"__index", "__newindex"}) {
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, event);
  }
  lua_setmetatable(L, table);
  lua_pop(L, 1);
}

}  // namespace

Capture Capture::capture_vars(lua_State* L, const std::optional<Frame>& frame) {
  const lua::StackGuard guard(L);
  Capture capture;
  capture.frame_ = frame;
  const int table = lua_gettop(L) + 1, known = table + 1, varargs = table + 2;
  for (int index = table; index <= varargs; ++index) lua_newtable(L);
  lua_pushvalue(L, varargs);
  lua_setfield(L, table, kVarargs);

  if (frame) {
    frame->eachUpvalue(L, [&](std::string_view name, int index) {
      if (name.starts_with('(')) return lua_pop(L, 1);
      capture.add(L, table, known, {std::string(name), index, false});
    });
    frame->eachLocal(L, [&](std::string_view name, int index) {
      capture.add(L, table, known, {std::string(name), index, true});
    });
    frame->eachVararg(L, [&](std::string_view, int) { lua_rawseti(L, varargs, ++capture.varargs_); });
    frame->pushFunction(L);
    pushEnvironment(L, -1);
  } else {
    lua_pushglobaltable(L);
  }
  fallThrough(L, table);
  capture.table_ = {L, table};
  capture.known_ = {L, known};
  return capture;
}

void Capture::add(lua_State* L, int table, int known, Variable variable) {
  lua_pushvalue(L, -1);
  lua::setRawField(L, table, variable.name);
  lua::setRawField(L, known, variable.name);
  std::erase_if(variables_, [&](const Variable& shadowed) { return shadowed.name == variable.name; });
  variables_.push_back(std::move(variable));
}

void Capture::call(lua_State* L) const {
  const int function = lua_gettop(L);
  push(L);
  setEnvironment(L, function);

  luaL_checkstack(L, varargs_ + LUA_MINSTACK, "too many arguments");
  push(L);
  lua_getfield(L, -1, kVarargs);
  lua_remove(L, -2);
  for (int index = 1; index <= varargs_; ++index) lua_geti(L, function + 1, index);
  lua_remove(L, function + 1);
  lua_call(L, varargs_, LUA_MULTRET);
  luaL_checkstack(L, LUA_MINSTACK, "too many results");
}

void Capture::restore_vars(lua_State* L) {
  const lua::StackGuard guard(L);
  const int table = lua_gettop(L) + 1, known = table + 1;
  table_.push(L);
  known_.push(L);
  for (const auto& [name, index, local] : variables_) {
    lua_settop(L, known);
    lua::pushRawField(L, known, name);
    lua::pushRawField(L, table, name);
    if (lua_rawequal(L, -1, -2) && lua_isinteger(L, -1) == lua_isinteger(L, -2)) continue;

    lua_pushvalue(L, -1);
    lua::setRawField(L, known, name);
    if (local) {
      frame_->setLocal(L, index);
    } else {
      frame_->setUpvalue(L, index);
    }
  }
}

}  // namespace vexa::debugger
