#include "scripting/debugger/Models.h"

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Capture.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger {
namespace {

constexpr const char* kModels = "commandmodels";
constexpr const char* kNotedNames = "commandmodel_var_names";
constexpr int kLocalsOfFrame = 2;

bool isKeyCharacter(char c) {
  return ascii::isLetter(c) || c == '+' || c == '_' || c == '*';
}

std::string_view fileKey(std::string_view file) {
  if (file.find('.') == std::string_view::npos) return file;
  takeWhile(file, [](char c) { return !isKeyCharacter(c); });
  return takeWhile(file, isKeyCharacter);
}

// The command of the model at `index`, if that covers the line.
std::optional<std::string> commandFor(lua_State* L, int index, Line line) {
  const lua::StackGuard guard(L);
  if (!lua_istable(L, index) || lua::pushRawField(L, index, "from") != LUA_TNUMBER ||
      lua::pushRawField(L, index, "to") != LUA_TNUMBER) {
    return std::nullopt;
  }
  if (!(lua_tonumber(L, -2) <= line && line <= lua_tonumber(L, -1))) return std::nullopt;
  lua::pushRawField(L, index, "cmd");
  return optionalText(L, -1);
}

std::vector<std::string> commandsAt(lua_State* L, const Agent& agent, std::string_view file, Line line) {
  const lua::StackGuard guard(L);
  if (agent.pushField(L, kModels) != LUA_TTABLE || lua::pushRawField(L, -1, fileKey(file)) != LUA_TTABLE)
    return {};
  std::vector<std::string> commands;
  lua::forEachEntry(L, -1, [&](int, int model) {
    if (const auto command = commandFor(L, model, line)) commands.push_back(*command);
  });
  return commands;
}

// Notes the first run of letters that a "=" follows.
void zarp_update_commandmodel_var_names(lua_State* L, const Agent& agent, std::string_view command) {
  const lua::StackGuard guard(L);
  if (agent.pushField(L, kNotedNames) != LUA_TTABLE) return;
  while (!command.empty()) {
    takeWhile(command, [](char c) { return !ascii::isLetter(c); });
    const auto name = takeWhile(command, ascii::isLetter);
    takeWhile(command, isBlank);
    if (!command.starts_with('=')) continue;
    lua::pushText(L, name);
    return lua::setRawField(L, -2, name);
  }
}

// Replaces the list on top of the stack by its table at `position`, which is made when it is missing.
void descend(lua_State* L, int position) {
  if (lua_rawgeti(L, -1, position) != LUA_TTABLE) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, position);
  }
  lua_remove(L, -2);
}

}  // namespace

void installModels(lua_State* L, const Agent& agent, int index) {
  const lua::StackGuard guard(L);
  agent.module.push(L);
  luaL_getsubtable(L, -1, kModels);
  const int models = lua_gettop(L);
  lua::forEachEntry(L, index, [&](int fileKey, int list) { lua::setEntry(L, models, fileKey, list); });
  lua_newtable(L);
  agent.setField(L, kNotedNames);
}

void runModels(lua_State* L, const Agent& agent, std::string_view file, Line line) {
  for (const auto& command : commandsAt(L, agent, file, line)) {
    attempt(L, [&] {
      agent.compile(L, command);
      Capture::capture_vars(L, Frame::at(L, 0)).call(L);
      zarp_update_commandmodel_var_names(L, agent, command);
    });
  }
}

void zarp_append_global_values(lua_State* L, const Agent& agent, int stack) {
  const lua::StackGuard guard(L);
  const int locals = lua_gettop(L) + 1, noted = locals + 1;
  lua_pushvalue(L, stack);
  descend(L, 1);
  descend(L, kLocalsOfFrame);
  const bool hasNoted = agent.pushField(L, kNotedNames) == LUA_TTABLE;
  lua_pushglobaltable(L);

  lua::forEachEntry(L, -1, [&](int key, int value) {
    if (lua_type(L, key) != LUA_TSTRING) return;
    const auto name = lua::checkText(L, key);
    const bool shown = lua_isstring(L, value) || lua_isuserdata(L, value) ||
                       (hasNoted && lua::pushRawField(L, noted, name) != LUA_TNIL);
    if (!shown || name.starts_with('_')) return;

    lua_createtable(L, 2, 0);
    for (const int position : {1, 2}) {
      lua_pushvalue(L, value);
      lua_rawseti(L, -2, position);
    }
    lua::setRawField(L, locals, fmt::format("{}_global", name));
  });
}

}  // namespace vexa::debugger
