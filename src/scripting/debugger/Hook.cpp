#include "scripting/debugger/Hook.h"

#include <algorithm>
#include <utility>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/CommandLoop.h"
#include "scripting/debugger/Models.h"
#include "scripting/lua/State.h"

namespace vexa::debugger {
namespace {

constexpr int kMask = LUA_MASKLINE | LUA_MASKCALL | LUA_MASKRET;
constexpr int kOwnFrames = 1;  // The protected call in which a line is handled.
constexpr double kLargestCheckcount = 1e18;

AgentBox*& boxOf(lua_State* thread) {
  return *static_cast<AgentBox**>(lua_getextraspace(thread));
}

bool wantsEveryLine(const Agent& agent) {
  return agent.first_run || agent.step_into || agent.step_over || agent.watchescnt > 0;
}

void copySettings(lua_State* L, Agent& agent) {
  const double checkcount = agent.numberField(L, "checkcount").value_or(0);
  agent.checkcount = checkcount > 0 ? static_cast<int64_t>(std::min(checkcount, kLargestCheckcount)) : 0;
  agent.mapsLines = agent.pushField(L, "linemap") != LUA_TNIL;
  lua_pop(L, 1);
}

// Peeks when it is time to. Finding the connection lost ends the session.
bool is_pending(lua_State* L, Agent& agent) {
  const auto server = agent.server;
  if (!server->is_pending() && agent.checkCounter >= agent.checkcount) {
    agent.checkCounter = 0;
    server->peek(L);
    if (server->lost()) agent.done(L);
  }
  return server->is_pending();
}

// The index of the first watch that gives a true value.
std::optional<size_t> firedWatch(lua_State* L, const Agent& agent, const Capture& vars) {
  for (size_t index = 0; index < agent.watches.size(); ++index) {
    if (!agent.watches[index]) continue;
    bool fired = false;
    attempt(L, [&] {
      agent.watches[index].push(L);
      vars.call(L);
      fired = lua_gettop(L) > 0 && lua_toboolean(L, 1);
    });
    if (fired) return index + 1;
  }
  return std::nullopt;
}

bool endsStep(lua_State* L, const Agent& agent) {
  const auto& step = agent.step_over;
  return agent.step_into || (step && step->thread == L && !deeperThan(L, step->step_level + kOwnFrames));
}

// Runs the models and the watches, and holds the scripts when this line is a stop.
Outcome visitLine(lua_State* L, Agent& agent, const Position& position) {
  runModels(L, agent, position.file, position.line);
  const bool due = agent.first_run || endsStep(L, agent) ||
                   agent.breakpoints.has_breakpoint(agent.files.folded(position.file), position.line);
  if (!due && agent.watchescnt == 0) return Outcome::RunOn;

  auto vars = Capture::capture_vars(L, Frame::at(L, 0));
  Stop stop{vars, L, position};
  stop.is_first_run = std::exchange(agent.first_run, false);
  if (!stop.is_first_run) stop.watch = firedWatch(L, agent, vars);
  if (due && !stop.watch) {
    agent.step_into = false;
    agent.step_over.reset();
  }

  auto outcome = Outcome::RunOn;
  if (const auto loop = agent.debugger_loop; loop && (due || stop.watch)) outcome = loop->hold(L, stop);
  vars.restore_vars(L);
  return outcome;
}

// `mapped` is the line that the host's map gave, when it was asked already.
Outcome onLine(lua_State* L, Agent& agent, lua_Debug& event, std::optional<Line> mapped) {
  copySettings(L, agent);
  const auto chunk = [&] { return agent.runningChunk.name(L, event); };
  const auto line = mapped            ? mapped
                    : agent.mapsLines ? agent.mapLine(L, event.currentline, chunk(), &event)
                                      : event.currentline;
  if (!line || !agent.inSession()) return Outcome::RunOn;
  if (!wantsEveryLine(agent) && !agent.breakpoints.anyAt(*line) && !is_pending(L, agent)) {
    ++agent.checkCounter;
    return Outcome::RunOn;
  }

  agent.lookAtNextLine();
  const Position position{agent.files.enter(chunk()), *line};
  // The name that is reserved for the debugger's own scripts.
  if (position.file == "debug.lua" || position.file == "debug") return Outcome::RunOn;
  return visitLine(L, agent, position);
}

void handleLine(lua_State* L, Agent& agent, lua_Debug& event, std::optional<Line> mapped) {
  auto outcome = Outcome::RunOn;
  const auto error = attempt(L, [&] {
    const InDebugger inside(agent);
    outcome = onLine(L, agent, event, mapped);
  });
  if (error) {
    agent.done(L);
    luaL_where(L, 0);
    lua::raise(L, lua_tostring(L, -1) + *error);
  }
  if (agent.step_over && !agent.step_over->thread) agent.step_over->begin(L, stack_depth(L));
  agent.conclude(L, outcome);
}

// A tail call takes its caller's place, so a step over it ends one level further out.
void followTailCall(lua_State* L, Agent& agent) {
  auto& step = agent.step_over;
  if (step && step->thread == L && !deeperThan(L, step->step_level)) step->step_level = stack_depth(L) - 1;
}

void abortIfSafe(lua_State* L, const Agent& agent) {
  if (agent.abort && is_safe(L)) lua::raise(L, "execution aborted by the debugger");
}

// The events that the hook ignores.
bool ignores(lua_State* L, const Agent& agent) {
  if (agent.in_debugger) return true;
  // A new coroutine inherits its creator's hook without being switched on.
  if (agent.isDebugged(L)) return false;
  removeHook(L);
  return true;
}

[[gnu::noinline]] void handleEvent(lua_State* L, Agent& agent, lua_Debug& event,
                                   std::optional<Line> mapped = std::nullopt) {
  if (ignores(L, agent)) return;
  abortIfSafe(L, agent);
  if (event.event == LUA_HOOKTAILCALL) followTailCall(L, agent);
  if (event.event != LUA_HOOKLINE) return;
  handleLine(L, agent, event, mapped);
  abortIfSafe(L, agent);
}

// Asks the host's map first, and so lets most mapped lines by at the cost of that call.
void filterMappedLine(lua_State* L, Agent& agent, lua_Debug& event) {
  if (wantsEveryLine(agent) || agent.abort || !agent.inSession()) return handleEvent(L, agent, event);
  if (ignores(L, agent)) return;
  const auto line = [&] {
    const InDebugger inside(agent);
    return agent.mapLine(L, event.currentline, agent.runningChunk.name(L, event), &event);
  }();
  if (!line || !agent.inSession()) return;
  if (!agent.server->is_pending() && !agent.breakpoints.anyAt(*line)) {
    if (agent.checkCounter < agent.checkcount) {
      ++agent.checkCounter;
      return;
    }
    if (agent.server->quiet()) {
      agent.checkCounter = 1;
      return;
    }
  }
  handleEvent(L, agent, event, line);
}

// A line that the quick test let through: most often only because it is time to peek, or because the host
// maps lines, which only the map can tell apart. A mapped line counts towards the next peek as any other
// does, and looks at the next line itself when it passes the filter.
[[gnu::noinline]] void filterLine(lua_State* L, Agent& agent, lua_Debug& event) {
  if (agent.mapsLines) return filterMappedLine(L, agent, event);
  const bool idle = !wantsEveryLine(agent) && !agent.abort && !agent.breakpoints.anyAt(event.currentline);
  if (idle && agent.server && agent.server->quiet()) {
    agent.checkCounter = 1;
    return;
  }
  handleEvent(L, agent, event);
  if (!idle) agent.lookAtNextLine();
}

// Almost every event ends here, without a call into the runtime. Whatever needs every line (a step, a watch,
// pending bytes) keeps the check counter at its limit, and so needs no test of its own; a line map, which
// needs every line but not a peek at each, has its own.
void debug_hook(lua_State* L, lua_Debug* event) {
  AgentBox& box = *boxOf(L);
  if (!box) [[unlikely]]
    return;
  Agent& agent = *box;
  if (event->event != LUA_HOOKLINE) {
    if (agent.abort || (event->event == LUA_HOOKTAILCALL && agent.step_over)) [[unlikely]] {
      handleEvent(L, agent, *event);
    }
  } else if (agent.checkCounter < agent.checkcount && !agent.mapsLines &&
             !agent.breakpoints.maybeAt(event->currentline)) [[likely]] {
    ++agent.checkCounter;
  } else {
    filterLine(L, agent, *event);
  }
}

}  // namespace

void installHook(lua_State* L, lua_State* thread, AgentBox& agent) {
  // New coroutines copy the hook of their creator, but the extra space of the main thread.
  boxOf(lua::mainThread(L)) = boxOf(thread) = &agent;
  lua_sethook(thread, debug_hook, kMask, 0);
}

void removeHook(lua_State* thread) {
  if (lua_gethook(thread) == debug_hook) lua_sethook(thread, nullptr, 0, 0);
}

}  // namespace vexa::debugger
