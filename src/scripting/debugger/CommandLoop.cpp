#include "scripting/debugger/CommandLoop.h"

#include <utility>

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Inspection.h"
#include "scripting/debugger/Models.h"
#include "scripting/debugger/Output.h"
#include "scripting/debugger/Sandbox.h"
#include "scripting/debugger/Text.h"

namespace vexa::debugger {
namespace {

constexpr std::string_view kOk = "200 OK\n";
constexpr std::string_view kLoaded = "200 OK 0\n";
constexpr std::string_view kBadRequest = "400 Bad Request\n";
constexpr std::string_view kNotStopped = "the scripts are running";

std::set<std::string> loadedPackages(lua_State* L) {
  const lua::StackGuard guard(L);
  std::set<std::string> names;
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua::forEachEntry(L, -1, [&](int key, int) {
    if (const auto name = optionalText(L, key)) names.insert(*name);
  });
  return names;
}

void unloadPackagesBut(lua_State* L, const std::set<std::string>& kept) {
  const lua::StackGuard guard(L);
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  for (const auto& name : loadedPackages(L)) {
    if (kept.contains(name)) continue;
    lua_pushnil(L);
    lua::setRawField(L, -2, name);
  }
}

}  // namespace

Outcome CommandLoop::hold(lua_State* L, const Stop& stop) {
  if (!reportsStops_ || !stop.position) return takeTurn(L, &stop);

  const auto& [file, line] = *stop.position;
  server_->send(L, stop.watch ? fmt::format("203 Paused {} {} {}\n", file, line, *stop.watch)
                              : fmt::format("202 {} {}\n", file, line));
  Stop reported = stop;
  reported.is_first_run = false;
  return takeTurn(L, &reported);
}

Outcome CommandLoop::serve(lua_State* L) {
  if (loaded_) return takeTurn(L, nullptr);
  auto vars = Capture::capture_vars(L, std::nullopt);
  return hold(L, {vars});
}

Outcome CommandLoop::takeTurn(lua_State* thread, const Stop* stop) {
  L = thread;
  stop_ = stop;
  if (!loaded_) loaded_ = loadedPackages(L);

  setServing(!stop);
  Next next;
  const auto error = attempt(L, [&] {
    // An expression or a callback may end the session.
    while (!next && agent_.server == server_) next = readAndCarryOut();
  });
  setServing(false);
  if (error) lua::raise(L, *error);
  reportsStops_ = next != Outcome::Load;
  return next.value_or(Outcome::RunOn);
}

CommandLoop::Next CommandLoop::readAndCarryOut() {
  const lua::StackGuard guard(L);
  const bool yields = agent_.pushField(L, "yield") != LUA_TNIL;
  server_->setTimeout(L, !stop_ ? 0.0 : yields ? agent_.numberField(L, "yieldtimeout") : std::nullopt);
  const auto line = load_ ? std::nullopt : server_->readLine(L);
  const bool loadArrived =
      load_ && server_->readBytes(L, load_->missing, agent_.coro_debugee ? &load_->source : nullptr);
  server_->setTimeout(L, std::nullopt);

  if (line) return carryOut(*line);
  if (loadArrived) return finishLoad(*std::exchange(load_, std::nullopt));
  if (server_->lost()) return load_ ? reply(kBadRequest, Outcome::Done) : Outcome::Done;
  if (yields) lua_call(L, 0, 0);
  return stop_ ? Next() : Outcome::RunOn;
}

CommandLoop::Next CommandLoop::carryOut(std::string_view line) {
  const auto word = takeWhile(line, ascii::isUpper);
  const auto arguments = argumentsIn(line);
  if (word == "SETB" || word == "DELB") return editBreakpoint(word == "SETB", arguments);
  if (word == "EXEC") return exec(arguments);
  if (word == "LOAD") return beginLoad(arguments);
  if (word == "SETW") return setWatch(arguments);
  if (word == "DELW") return deleteWatch(arguments);
  if (word == "BASEDIR") return basedir(arguments);
  if (word == "STACK") return stack(line);
  if (word == "OUTPUT") return output(arguments);
  if (word == "MODELS") return models(line);
  if (word == "SUSPEND") return std::nullopt;
  if (word == "DONE") return Outcome::Done;
  if (word == "EXIT") return reply(kOk, Outcome::Exit);

  if (word == "STEP") {
    agent_.step_into = true;
  } else if (word == "OVER" || word == "OUT") {
    agent_.step_over = Step{.out = word == "OUT"};
  } else if (word != "RUN") {
    return reply(kBadRequest);
  }
  return reply(kOk, Outcome::RunOn);
}

// A send that fails needs no answer: the next read finds the connection lost.
CommandLoop::Next CommandLoop::reply(std::string_view text, Next next) {
  server_->send(L, text);
  return next;
}

void CommandLoop::setServing(bool serving) {
  lua_pushboolean(L, serving);
  agent_.setField(L, "shouldcontinuerun");
}

CommandLoop::Next CommandLoop::editBreakpoint(bool set, std::string_view arguments) {
  const Next next = stop_ ? Next() : Outcome::RunOn;
  const auto place = splitFinalNumber(arguments);
  if (!place) return reply(kBadRequest, next);

  const auto file = agent_.files.breakpointFile(place->text);
  if (set) {
    agent_.breakpoints.set_breakpoint(file, place->number);
  } else {
    agent_.breakpoints.remove_breakpoint(file, place->number);
  }
  return reply(kOk, next);
}

CommandLoop::Next CommandLoop::exec(std::string_view chunk) {
  if (chunk.empty()) return reply(kBadRequest);
  return reply(stop_ ? execReply(L, agent_, stop_->vars, chunk) : expressionError(kNotStopped));
}

CommandLoop::Next CommandLoop::stack(std::string_view arguments) {
  if (!stop_) return reply(executionError(kNotStopped));
  stop_->vars.restore_vars(L);
  const auto& at = stop_->position;
  if (stop_->is_first_run && !agent_.breakpoints.has_breakpoint(agent_.files.folded(at->file), at->line)) {
    return reply("204 OK\n", Outcome::RunOn);
  }
  return reply(stackReply(L, agent_, stop_->thread, arguments));
}

CommandLoop::Next CommandLoop::setWatch(std::string_view expression) {
  if (expression.empty()) return reply(kBadRequest);
  const auto error = attempt(L, [&] {
    agent_.compile(L, fmt::format("return({})", expression));
    agent_.watches.push_back(lua::popReference(L));
    ++agent_.watchescnt;
  });
  return reply(error ? expressionError(*error) : fmt::format("200 OK {}\n", agent_.watches.size()));
}

CommandLoop::Next CommandLoop::deleteWatch(std::string_view arguments) {
  const int64_t index = toNumber(arguments).value_or(0);
  if (index < 1 || index > std::ssize(agent_.watches)) return reply(kBadRequest);
  if (std::exchange(agent_.watches[index - 1], {})) --agent_.watchescnt;
  return reply(kOk);
}

CommandLoop::Next CommandLoop::basedir(std::string_view directory) {
  if (directory.empty()) return reply(kBadRequest);
  agent_.files.setBasedir(agent_.files.folded(directory));
  return reply(kOk);
}

CommandLoop::Next CommandLoop::output(std::string_view arguments) {
  if (takeWord(arguments) != "stdout") return reply(kBadRequest);
  if (arguments == "d") {
    restorePrint(L, agent_);
  } else if (arguments == "c" || arguments == "r") {
    redirectPrint(L, agent_, arguments == "c");
  } else {
    return reply(kBadRequest);
  }
  return reply(kOk);
}

CommandLoop::Next CommandLoop::models(std::string_view arguments) {
  WithOptions(arguments).pushOptions(L);
  installModels(L, agent_, lua_gettop(L));
  return reply(kOk);
}

CommandLoop::Next CommandLoop::beginLoad(std::string_view arguments) {
  const auto size = toNumber(takeWord(arguments));
  if (!size || arguments.empty()) return reply(kBadRequest);
  load_ = Load{*size, std::string(arguments)};
  return std::nullopt;
}

CommandLoop::Next CommandLoop::finishLoad(const Load& load) {
  if (!agent_.coro_debugee) {
    if (!stop_ || !stop_->position) return reply(kLoaded);
    return reply(fmt::format("201 Started {} {}\n", stop_->position->file, stop_->position->line));
  }

  unloadPackagesBut(L, *loaded_);
  if (load.source.empty() && load.name == "-") return reply(kLoaded, Outcome::Load);
  const auto error = attempt(L, [&] {
    pushCompiled(L, load.source, "@" + load.name);
    agent_.debugee = lua::popReference(L);
  });
  return error ? reply(expressionError(*error)) : reply(kLoaded, Outcome::Load);
}

}  // namespace vexa::debugger
