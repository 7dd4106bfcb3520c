#include "scripting/debugger/console/Exchange.h"

#include <utility>

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger::console {
namespace {

// The arguments of `handle`.
constexpr int kConnection = 2;
constexpr int kOptions = 3;

void pushOption(lua_State* L, const char* name) {
  if (lua_istable(L, kOptions)) {
    lua_getfield(L, kOptions, name);
  } else {
    lua_pushnil(L);
  }
}

}  // namespace

Reply::Reply(std::string text) : line(std::move(text)) {
  if (const auto numbered = splitFinalNumber(line)) size = numbered->number;
}

std::optional<std::string_view> Reply::after(std::string_view words) const {
  std::string_view rest = line;
  if (!takePrefix(rest, words) || (!rest.empty() && !isBlank(rest.front()))) return std::nullopt;
  return trimmed(rest);
}

Exchange::Exchange(lua_State* L) : L(L), agent(agentOf(L)), connection_(L, kConnection) {}

void Exchange::send(std::string_view line, std::string_view payload) {
  connection_.send(L, fmt::format("{}\n{}", line, payload));
}

std::optional<Reply> Exchange::receive() {
  auto line = connection_.readLine(L);
  if (!line) return std::nullopt;
  return Reply(std::move(*line));
}

bool Exchange::confirmed(std::string_view line) {
  send(line);
  const auto reply = receive();
  return reply && reply->line == "200 OK";
}

std::string Exchange::payloadOf(const Reply& reply) {
  std::string payload;
  int64_t missing = reply.size.value_or(0);
  connection_.readBytes(L, missing, &payload);
  return payload;
}

bool Exchange::takeOutput(const Reply& reply) {
  const auto stream = splitFinalNumber(reply.after("204 Output").value_or(""));
  if (!stream) return false;
  const auto text = payloadOf(reply);
  say(text);
  if (const auto output = agent.outputs.find(stream->text); output != agent.outputs.end() && output->second) {
    output->second.push(L);
    lua::pushText(L, text);
    lua_call(L, 1, 0);
  }
  return true;
}

void Exchange::say(std::string_view message) {
  lua::pushText(L, message);
  sayValues(1);
}

void Exchange::sayValues(int count) {
  pushOption(L, "verbose");
  if (lua_isfunction(L, -1)) {
    lua_insert(L, -count - 1);
    return lua_call(L, count, 0);
  }
  const bool silent = lua_isboolean(L, -1) && !lua_toboolean(L, -1);
  lua_pop(L, silent ? count + 1 : 1);
  if (!silent) lua::printValues(L, count);
}

bool Exchange::hasOptions() const {
  return lua_istable(L, kOptions);
}

lua::Reference Exchange::handler() const {
  pushOption(L, "handler");
  return lua::popReference(L);
}

int Exchange::position(std::string_view file, Line line) {
  lua::pushText(L, file);
  lua_pushinteger(L, line);
  return 2;
}

int Exchange::failure(std::string_view error) {
  lua_pushnil(L);
  lua_pushnil(L);
  lua::pushText(L, error);
  return 3;
}

int Exchange::report(std::string_view message, std::optional<std::string_view> error) {
  say(message);
  return failure(error.value_or(message));
}

int Exchange::invalid() {
  say("Invalid command");
  return 0;
}

}  // namespace vexa::debugger::console
