#include "scripting/debugger/console/Evaluation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Sandbox.h"
#include "scripting/debugger/Serializer.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger::console {
namespace {

constexpr size_t kNone = std::string::npos;
constexpr lua_Integer kMostValues = 10'000;

std::string withoutBlockComments(std::string text) {
  for (size_t at = 0; (at = text.find("--[", at)) != kNone;) {
    const size_t bracket = text.find_first_not_of('=', at + 3);
    if (bracket == kNone) break;
    const auto closing = "]" + std::string(bracket - at - 3, '=') + "]";
    const size_t end = text[bracket] == '[' ? text.find(closing, bracket) : kNone;
    if (end == kNone) {
      ++at;
    } else {
      text.erase(at, end + closing.size() - at);
    }
  }
  return text;
}

// A comment on the last line stays, since it may be an options suffix.
std::string onOneLine(std::string_view code) {
  auto text = withoutBlockComments(std::string(code));
  for (size_t at, end; (at = text.find("--")) != kNone && (end = text.find('\n', at)) != kNone;) {
    text.replace(at, end + 1 - at, " ");
  }
  return replaced(text, '\n', ' ');
}

// Pushes the table that a payload stands for.
lua::Error pushTable(lua_State* L, std::string_view payload) {
  if (auto error = pushData(L, payload)) return error;
  if (lua_istable(L, -1)) return std::nullopt;
  return fmt::format("received {} instead of expected 'table'", luaL_typename(L, -1));
}

// The length of a list with holes.
int lastPosition(lua_State* L, int list) {
  lua_Integer last = 0;
  lua::forEachEntry(L, list, [&](int key, int) {
    if (lua_isinteger(L, key)) last = std::max(last, lua_tointeger(L, key));
  });
  return static_cast<int>(std::min(last, kMostValues));
}

int showResults(Exchange& exchange, std::string_view payload) {
  lua_State* L = exchange.L;
  if (const auto error = pushTable(L, payload))
    return exchange.report("Error in processing results: " + *error);
  const int list = lua_gettop(L);
  const int count = lastPosition(L, list);
  luaL_checkstack(L, count + LUA_MINSTACK, "too many results");
  for (int position = 1; position <= count; ++position) lua_rawgeti(L, list, position);
  exchange.sayValues(count);
  lua_rawgeti(L, list, 1);
  lua_insert(L, list);
  return 2;
}

int showError(Exchange& exchange, const std::string& message) {
  return exchange.report("Error in expression: " + message, message);
}

int awaitResults(Exchange& exchange) {
  while (const auto reply = exchange.receive()) {
    if (exchange.takeOutput(*reply)) continue;
    // These two answer an earlier command that was aborted.
    if (reply->is("202") || reply->line == "200 OK") return 0;
    if (reply->is("200") && reply->size) {
      return reply->size == 0 ? 0 : showResults(exchange, exchange.payloadOf(*reply));
    }
    if (const auto start = splitFinalNumber(reply->after("201 Started").value_or(""))) {
      return exchange.position(start->text, start->number);
    }
    if (reply->is("401")) return showError(exchange, exchange.payloadOf(*reply));
    return exchange.report(
        "Unknown error",
        fmt::format("Debugger error: unexpected response after EXEC/LOAD '{}'", reply->line));
  }
  return exchange.failure("Debugger connection " + exchange.reason());
}

int sendCode(Exchange& exchange, std::string_view prefix, std::string_view code) {
  if (code.empty()) return exchange.invalid();
  exchange.send(fmt::format("EXEC {}{}", prefix, onOneLine(code)));
  return awaitResults(exchange);
}

int sendScript(Exchange& exchange, std::string_view name, std::string_view source) {
  exchange.send(fmt::format("LOAD {} {}", source.size(), name), source);
  return awaitResults(exchange);
}

std::optional<std::string> readScript(std::string_view path) {
  std::ifstream file{std::string(path), std::ios::binary};
  if (!file || std::filesystem::is_directory(path)) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  auto source = content.str();
  if (source.starts_with("#!")) source.erase(0, source.find('\n'));
  return source;
}

int showStack(Exchange& exchange, std::string_view payload) {
  lua_State* L = exchange.L;
  if (const auto error = pushTable(L, payload)) {
    return exchange.report("Error in stack information: " + *error, *error);
  }
  const int stack = lua_gettop(L);
  for (int position = 1; lua_rawgeti(L, stack, position) == LUA_TTABLE; ++position, lua_settop(L, stack)) {
    lua_rawgeti(L, -1, 1);
    exchange.say(line(L, -1, {.nocode = true, .sparse = false}));
  }
  lua_settop(L, stack);
  return 1;
}

}  // namespace

int eval(Exchange& exchange, std::string_view expression) {
  return sendCode(exchange, "return ", expression);
}

int exec(Exchange& exchange, std::string_view statement) {
  return sendCode(exchange, "", statement);
}

int load(Exchange& exchange, std::string_view file) {
  if (file.empty()) return exchange.invalid();
  const auto source = readScript(file);
  if (!source) return exchange.failure(fmt::format("Cannot open file {}", file));
  return sendScript(exchange, remoteName(exchange, file), *source);
}

int loadstring(Exchange& exchange, std::string_view arguments) {
  std::string_view name;
  const bool isQuoted = arguments.starts_with('"') || arguments.starts_with('\'');
  if (const size_t end = isQuoted ? arguments.find(arguments.front(), 1) : kNone; end != kNone) {
    name = arguments.substr(1, end - 1);
    arguments.remove_prefix(end + 1);
    takeWhile(arguments, isBlank);
  } else {
    name = takeWord(arguments);
  }
  return name.empty() || arguments.empty() ? exchange.invalid() : sendScript(exchange, name, arguments);
}

int reload(Exchange& exchange, std::string_view) {
  return sendScript(exchange, "-", "");
}

int stack(Exchange& exchange, std::string_view arguments) {
  exchange.send(arguments.empty() ? "STACK" : fmt::format("STACK {}", arguments));
  const auto reply = exchange.receive().value_or(Reply(""));
  if (auto payload = reply.after("200")) {
    takeWord(*payload);
    return showStack(exchange, *payload);
  }
  if (reply.is("401")) {
    const auto message = exchange.payloadOf(reply);
    return showError(exchange, message.empty() ? "Invalid stack information." : message);
  }
  return exchange.report("Unknown error", "Debugger error: unexpected response after STACK");
}

std::string remoteName(const Exchange& exchange, std::string_view path) {
  return exchange.agent.files.removebasedir(replaced(path, '\\', '/'));
}

}  // namespace vexa::debugger::console
