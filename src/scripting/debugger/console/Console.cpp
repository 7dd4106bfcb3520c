#include "scripting/debugger/console/Console.h"

#include <utility>

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Text.h"
#include "scripting/debugger/console/Evaluation.h"

namespace vexa::debugger::console {
namespace {

constexpr std::pair<std::string_view, std::string_view> kHelp[] = {
    {"setb <file> <line>", "sets a breakpoint"},
    {"delb <file> <line>", "removes a breakpoint"},
    {"delallb", "removes all breakpoints"},
    {"setw <exp>", "adds a new watch expression"},
    {"delw <index>", "removes the watch expression at index"},
    {"delallw", "removes all watch expressions"},
    {"run", "runs until next breakpoint"},
    {"step", "runs until next line, stepping into function calls"},
    {"over", "runs until next line, stepping over function calls"},
    {"out", "runs until line after returning from current function"},
    {"listb", "lists breakpoints"},
    {"listw", "lists watch expressions"},
    {"eval <exp>", "evaluates expression on the current context and returns its value"},
    {"exec <stmt>", "executes statement on the current context"},
    {"load <file>", "loads a local file for debugging"},
    {"reload", "restarts the current debugging session"},
    {"stack", "reports stack trace"},
    {"output stdout <d|c|r>", "capture and redirect io stream (default|copy|redirect)"},
    {"basedir [<path>]", "sets the base path of the remote application, or shows the current one"},
    {"done", "stops the debugger and continues application execution"},
    {"exit", "exits debugger and the application"},
};

int paused(Exchange& exchange, const Numbered& place, std::string_view why = "") {
  exchange.say(fmt::format("Paused at file {} line {}{}", place.text, place.number, why));
  return exchange.position(place.text, place.number);
}

int pausedByWatch(Exchange& exchange, const Numbered& place, int64_t index) {
  const auto& expressions = exchange.agent.watchExpressions;
  const auto expression = expressions.contains(index) ? expressions.at(index) : "";
  return paused(exchange, place, fmt::format(" (watch expression {}: [{}])", index, expression));
}

int runOn(Exchange& exchange, std::string_view command) {
  exchange.send(command);
  exchange.receive();
  while (const auto reply = exchange.receive()) {
    if (exchange.takeOutput(*reply)) continue;
    if (reply->is("200")) return 0;
    if (const auto place = splitFinalNumber(reply->after("202").value_or("")))
      return paused(exchange, *place);
    if (const auto watch = splitFinalNumber(reply->after("203 Paused").value_or(""))) {
      if (const auto place = splitFinalNumber(watch->text))
        return pausedByWatch(exchange, *place, watch->number);
    }
    if (reply->is("401 Error in Execution")) {
      const auto message = exchange.payloadOf(*reply);
      return exchange.report("Error in remote application: " + message, message);
    }
    return exchange.report("Unknown error",
                           fmt::format("Debugger error: unexpected response '{}'", reply->line));
  }
  exchange.say("Program finished");
  lua_pushnil(exchange.L);
  lua_pushnil(exchange.L);
  lua_pushboolean(exchange.L, false);
  return 3;
}

// setb, delb, and their forms with an "a" in front, which do not wait for the reply.
int editBreakpoint(Exchange& exchange, std::string_view word, std::string_view arguments) {
  const auto place = splitFinalNumber(arguments);
  if (!place) return exchange.invalid();
  const bool waits = !takePrefix(word, "a");
  const bool set = word == "setb";
  const bool isSourceText = place->text.starts_with('"') && place->text.ends_with('"');
  const auto file = isSourceText ? std::string(place->text) : remoteName(exchange, place->text);
  const auto command = fmt::format("{} {} {}", set ? "SETB" : "DELB", file, place->number);

  Agent& agent = exchange.agent;
  if (!waits) exchange.send(command);
  if (waits && !exchange.confirmed(command)) {
    exchange.say(set ? "Error: breakpoint not inserted" : "Error: breakpoint not removed");
  } else if (set) {
    agent.breakpoints.set_breakpoint(agent.files.breakpointFile(file), place->number);
  } else {
    agent.breakpoints.remove_breakpoint(agent.files.breakpointFile(file), place->number);
  }
  return 0;
}

int delallb(Exchange& exchange, std::string_view) {
  if (exchange.confirmed("DELB * 0")) {
    exchange.agent.breakpoints.remove_breakpoint("*", 0);
  } else {
    exchange.say("Error: all breakpoints not removed");
  }
  return 0;
}

int listb(Exchange& exchange, std::string_view) {
  // A copy, since `verbose` may call back into the console.
  const auto breakpoints = exchange.agent.breakpoints.byLine();
  for (const auto& [line, files] : breakpoints) {
    for (const auto& file : files) exchange.say(fmt::format("{}: {}", file, line));
  }
  return 0;
}

// What follows the message's last ":12: ".
std::string_view withoutPositions(std::string_view message) {
  for (std::string_view rest = message; !rest.empty();) {
    takeWhile(rest, [](char c) { return c != ':'; });
    if (takePrefix(rest, ":") && !takeWhile(rest, ascii::isDigit).empty() && takePrefix(rest, ":")) {
      takeWhile(rest, isBlank);
      message = rest;
    }
  }
  return message;
}

int setw(Exchange& exchange, std::string_view expression) {
  if (expression.empty()) return exchange.invalid();
  exchange.send("SETW " + replaced(expression, '\n', ' '));
  const auto reply = exchange.receive().value_or(Reply(""));
  if (const auto index = toNumber(reply.after("200 OK").value_or(""))) {
    exchange.agent.watchExpressions[*index] = expression;
    exchange.say(fmt::format("Inserted watch exp no. {}", *index));
  } else if (reply.is("401 Error in Expression")) {
    exchange.say(
        fmt::format("Error: watch expression not set: {}", withoutPositions(exchange.payloadOf(reply))));
  } else {
    exchange.say("Error: watch expression not set");
  }
  return 0;
}

bool removeWatch(Exchange& exchange, int64_t index) {
  if (!exchange.confirmed(fmt::format("DELW {}", index))) return false;
  exchange.agent.watchExpressions.erase(index);
  return true;
}

int delw(Exchange& exchange, std::string_view arguments) {
  const auto index = toNumber(arguments);
  if (!index) return exchange.invalid();
  if (!removeWatch(exchange, *index)) exchange.say("Error: watch expression not removed");
  return 0;
}

int delallw(Exchange& exchange, std::string_view) {
  const auto watches = exchange.agent.watchExpressions;
  for (const auto& [index, expression] : watches) {
    if (removeWatch(exchange, index)) continue;
    exchange.say(fmt::format("Error: watch expression at index {} [{}] not removed", index, expression));
  }
  return 0;
}

int listw(Exchange& exchange, std::string_view) {
  const auto watches = exchange.agent.watchExpressions;
  for (const auto& [index, expression] : watches)
    exchange.say(fmt::format("Watch exp. {}: {}", index, expression));
  return 0;
}

int connectionError(Exchange& exchange) {
  return exchange.report("Unknown error: " + exchange.reason(),
                         "Debugger connection error: " + exchange.reason());
}

int output(Exchange& exchange, std::string_view arguments) {
  const std::string stream(takeWord(arguments));
  if (arguments != "d" && arguments != "c" && arguments != "r") return exchange.invalid();
  exchange.send(fmt::format("OUTPUT {} {}", stream, arguments));
  const auto reply = exchange.receive();
  if (!reply) return connectionError(exchange);

  auto handler = exchange.handler();
  if (reply->is("200")) {
    exchange.say(fmt::format("Stream {} redirected", stream));
  } else if (!handler) {
    return exchange.report("Unknown error", "Debugger error: can't redirect " + stream);
  }
  if (exchange.hasOptions()) exchange.agent.outputs[stream] = std::move(handler);
  return 0;
}

std::string asDirectory(std::string_view path) {
  const auto directory = replaced(path, '\\', '/');
  return directory.ends_with('/') ? directory : directory + "/";
}

// "LOCAL<tab>REMOTE" where the agent's directory differs.
int basedir(Exchange& exchange, std::string_view arguments) {
  FileNames& files = exchange.agent.files;
  if (arguments.empty()) {
    exchange.say(files.basedir());
    return 0;
  }
  const size_t tab = arguments.find('\t');
  files.setBasedir(asDirectory(arguments.substr(0, tab)));
  exchange.send("BASEDIR " +
                (tab == arguments.npos ? files.basedir() : asDirectory(arguments.substr(tab + 1))));

  const auto reply = exchange.receive();
  if (!reply) return connectionError(exchange);
  if (!reply->is("200"))
    return exchange.report("Unknown error", "Debugger error: unexpected response after BASEDIR");
  exchange.say("New base directory is " + files.basedir());
  return 0;
}

int help(Exchange& exchange, std::string_view) {
  for (const auto& [syntax, description] : kHelp)
    exchange.say(fmt::format("{:22}-- {}", syntax, description));
  return 0;
}

using Command = int (*)(Exchange&, std::string_view arguments);

// Their arguments come trimmed.
constexpr std::pair<std::string_view, Command> kCommands[] = {
    {"delallb", delallb}, {"listb", listb},   {"setw", setw},       {"delw", delw},
    {"delallw", delallw}, {"listw", listw},   {"load", load},       {"reload", reload},
    {"stack", stack},     {"output", output}, {"basedir", basedir}, {"help", help},
};
// Their arguments are code, and keep their last line feed.
constexpr std::pair<std::string_view, Command> kCodeCommands[] = {
    {"eval", eval}, {"exec", exec}, {"loadstring", loadstring}};
constexpr std::pair<std::string_view, std::string_view> kRunCommands[] = {
    {"run", "RUN"}, {"step", "STEP"}, {"over", "OVER"}, {"out", "OUT"}, {"exit", "EXIT"}};

int carryOut(Exchange& exchange, std::string_view text) {
  if (trimmed(text).empty()) return exchange.failure("Empty command");
  const auto word = takeWhile(text, ascii::isLower);
  const auto arguments = takeWhile(text, isBlank).empty() ? "" : text;

  for (const auto& [name, command] : kCommands) {
    if (word == name) return command(exchange, trimmed(arguments));
  }
  for (const auto& [name, command] : kCodeCommands) {
    if (word == name) return command(exchange, arguments);
  }
  for (const auto& [name, line] : kRunCommands) {
    if (word == name) return runOn(exchange, line);
  }
  if (word == "setb" || word == "asetb" || word == "delb" || word == "adelb") {
    return editBreakpoint(exchange, word, arguments);
  }
  if (word != "done" && word != "suspend") return exchange.report("Invalid command");
  exchange.send(word == "done" ? "DONE" : "SUSPEND");
  return 0;
}

}  // namespace
}  // namespace vexa::debugger::console

int vexa::debugger::operations::handle(lua_State* L) {
  lua_settop(L, 3);
  console::Exchange exchange(L);
  return console::carryOut(exchange, lua::checkText(L, 1));
}
