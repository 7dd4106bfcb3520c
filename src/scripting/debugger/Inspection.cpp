#include "scripting/debugger/Inspection.h"

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Literals.h"
#include "scripting/debugger/Models.h"
#include "scripting/debugger/Sandbox.h"
#include "scripting/debugger/StackCapture.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger {
namespace {

// The levels of a stack capture above a value: list, frame, variables, pair.
constexpr int kCaptureLevels = 4;

// Pops a value into the option, unless the IDE has set that.
void setDefault(lua_State* L, int options, const char* name) {
  const bool given = lua_getfield(L, options, name) != LUA_TNIL;
  lua_pop(L, given ? 2 : 1);
  if (!given) lua_setfield(L, options, name);
}

std::optional<Capture> chosenFrame(lua_State* L, const Agent& agent, int options) {
  const lua::StackGuard guard(L);
  if (!agent.coro_debugee || lua_getfield(L, options, "stack") != LUA_TNUMBER) return std::nullopt;
  const lua_Integer number = lua_tointeger(L, -1);
  const bool possible = number > 0 && number <= LUAI_MAXSTACK;
  return Capture::capture_vars(L,
                               Frame::at(agent.coro_debugee, possible ? static_cast<int>(number) - 1 : -1));
}

// The IDE expands a global table that it saw in the stack with "return NAME_global".
void offerGlobalTable(lua_State* L, const Capture& vars, std::string_view chunk) {
  const lua::StackGuard guard(L);
  if (!takePrefix(chunk, "return")) return;
  takeWhile(chunk, isBlank);
  const auto entry = chunk;
  const auto name = takeWhile(chunk, ascii::isLetter);
  if (chunk != "_global") return;
  vars.push(L);
  if (lua::pushRawGlobal(L, name) == LUA_TTABLE) lua::setRawField(L, -2, entry);
}

std::string resultText(lua_State* L, const Agent& agent, int result, int options) {
  const lua::Reference value(L, result), settings(L, options);
  std::string text;
  const auto error = attempt(L, [&] {
    value.push(L);
    settings.push(L);
    text = agent.serialize(L, "line", -2, -1);
  });
  return error ? debugger::quoted(*error) : text;
}

// The values above the options, as the dump of a list of their texts.
std::string resultsPayload(lua_State* L, const Agent& agent, int options) {
  const int count = lua_gettop(L) - options;
  lua_pushboolean(L, true);
  setDefault(L, options, "nocode");
  lua_pushinteger(L, 1);
  setDefault(L, options, "comment");

  lua_createtable(L, count, 0);
  for (int position = 1; position <= count; ++position) {
    if (lua_isnil(L, options + position)) continue;
    lua::pushText(L, resultText(L, agent, options + position, options));
    lua_rawseti(L, -2, position);
  }
  lua_newtable(L);
  lua_pushboolean(L, false);
  lua_setfield(L, -2, "sparse");
  return agent.serialize(L, "dump", -2, -1);
}

}  // namespace

std::string expressionError(std::string_view message) {
  return withPayload("401 Error in Expression", message);
}

std::string executionError(std::string_view message) {
  return withPayload("401 Error in Execution", message);
}

std::string execReply(lua_State* L, const Agent& agent, const Capture& vars, std::string_view chunk) {
  std::string payload;
  const auto error = attempt(L, [&] {
    const WithOptions command(chunk);
    command.pushOptions(L);
    const int options = lua_gettop(L);
    agent.compile(L, chunk);
    const auto frame = chosenFrame(L, agent, options);
    const Capture& environment = frame ? *frame : vars;
    if (!command.braces.empty()) offerGlobalTable(L, environment, command.body);
    environment.call(L);
    payload = resultsPayload(L, agent, options);
  });
  if (error) return expressionError(*error);

  const lua::StackGuard guard(L);
  if (agent.pushField(L, "onscratch") != LUA_TNIL) {
    lua::pushText(L, payload);
    lua_call(L, 1, 0);
  }
  return withPayload("200 OK", payload);
}

std::string stackReply(lua_State* L, const Agent& agent, lua_State* thread, std::string_view arguments) {
  std::string text;
  const auto error = attempt(L, [&] {
    WithOptions(arguments).pushOptions(L);
    const int options = lua_gettop(L);
    lua_pushboolean(L, true);
    setDefault(L, options, "nocode");
    lua_pushboolean(L, false);
    setDefault(L, options, "sparse");
    if (lua_getfield(L, options, "maxlevel") == LUA_TNUMBER) {
      lua_pushinteger(L, kCaptureLevels);
      lua_arith(L, LUA_OPADD);
      lua_setfield(L, options, "maxlevel");
    }

    if (thread) {
      pushStackCapture(L, agent, thread);
    } else {
      lua_newtable(L);
    }
    zarp_append_global_values(L, agent, lua_gettop(L));
    text = agent.serialize(L, "dump", -1, options);
  });
  return error ? executionError(*error) : fmt::format("200 OK {}\n", text);
}

}  // namespace vexa::debugger
