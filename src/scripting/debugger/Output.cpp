#include "scripting/debugger/Output.h"

#include <fmt/format.h>

#include "scripting/debugger/Access.h"

namespace vexa::debugger {
namespace {

void printLocally(lua_State* L, const Agent& agent, int count) {
  luaL_checkstack(L, count + 1, "too many values to print");
  agent.iobase.push(L);
  for (int index = 1; index <= count; ++index) lua_pushvalue(L, index);
  lua_call(L, count, 0);
}

std::string readable(lua_State* L, const Agent& agent, int index) {
  const lua::Reference value(L, index);
  std::string text;
  const auto error = attempt(L, [&] {
    value.push(L);
    lua_newtable(L);
    lua_pushboolean(L, true);
    lua_setfield(L, -2, "nocode");
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "comment");
    text = agent.serialize(L, "line", -2, -1);
  });
  return error.value_or(text);
}

// Upvalue 2: whether to copy. What cannot reach the IDE is printed here.
int printer(lua_State* L) {
  Agent& agent = agentOf(L);
  const InDebugger inside(agent);
  const int count = lua_gettop(L);
  const bool copy = lua_toboolean(L, lua_upvalueindex(2));
  if (copy) printLocally(L, agent, count);

  if (const auto server = agent.server) {
    std::vector<std::string> texts;
    for (int index = 1; index <= count; ++index) texts.push_back(readable(L, agent, index));
    if (server->send(L, outputMessage("stdout", fmt::format("{}\n", fmt::join(texts, "\t"))))) return 0;
    agent.done(L);
  }
  if (!copy) printLocally(L, agent, count);
  return 0;
}

// Upvalue 2: the runtime's own traceback.
int traceback(lua_State* L) {
  const bool bare = lua_gettop(L) == 0;
  if (bare) lua_pushliteral(L, "");
  if (lua_isthread(L, 1)) lua_remove(L, 1);
  lua_settop(L, 2);
  const lua_Integer level = luaL_optinteger(L, 2, 1);
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_pushvalue(L, 1);
  lua_pushinteger(L, luaL_intop(+, level, 1));
  lua_call(L, 2, 1);
  if (bare) {
    const auto text = lua::checkText(L, -1);
    lua::pushText(L, text.substr(text.starts_with('\n')));
    return 1;
  }

  lua::pushRawGlobal(L, "print");
  agentOf(L).iobase.push(L);
  const bool redirected = !lua_rawequal(L, -1, -2);
  lua_pop(L, 2);
  if (!redirected) return 1;
  lua::printValues(L, 1);
  return 0;
}

}  // namespace

std::string outputMessage(std::string_view stream, std::string_view text) {
  return withPayload(fmt::format("204 Output {}", stream), text);
}

void redirectPrint(lua_State* L, const Agent& agent, bool copy) {
  lua_pushboolean(L, copy);
  pushOperation(L, agent, printer, 1);
  lua_setglobal(L, "print");
}

void restorePrint(lua_State* L, const Agent& agent) {
  agent.iobase.push(L);
  lua_setglobal(L, "print");
}

void endRedirection(lua_State* L, const Agent& agent) {
  const lua::StackGuard guard(L);
  lua::pushRawGlobal(L, "print");
  if (lua_tocfunction(L, -1) == printer) restorePrint(L, agent);
}

void replaceTraceback(lua_State* L, const Agent& agent) {
  const lua::StackGuard guard(L);
  if (lua::pushRawGlobal(L, "debug") != LUA_TTABLE || lua::pushRawField(L, -1, "traceback") != LUA_TFUNCTION)
    return;
  if (lua_tocfunction(L, -1) == traceback) return;
  pushOperation(L, agent, traceback, 1);
  lua::setRawField(L, -2, "traceback");
}

}  // namespace vexa::debugger
