#include "scripting/debugger/Controller.h"

#include <utility>

#include <fmt/format.h>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/CommandLoop.h"
#include "scripting/debugger/Entry.h"
#include "scripting/debugger/Inspection.h"

namespace vexa::debugger {
namespace {

constexpr std::string_view deferror = "execution aborted at default debugee";

// Gives the IDE lines to stop at until it loads a script.
void pushDefaultDebugee(lua_State* L) {
  constexpr const char* kSource = R"(local count = 1
for _ = 1, 10 do count = count + 1 end
error("{}"))";
  pushCompiled(L, fmt::format(kSource, deferror), "@torvix");
}

// Pushes the script's command-line arguments and returns their number.
int pushArguments(lua_State* L, lua_State* debuggee) {
  const lua::StackGuard guard(L);
  if (lua::pushRawGlobal(L, "arg") != LUA_TTABLE) return 0;
  const int count = static_cast<int>(lua_rawlen(L, -1));
  if (!lua_checkstack(debuggee, count)) lua::raise(L, "too many arguments");
  for (int position = 1; position <= count; ++position) {
    lua_rawgeti(L, -1, position);
    lua_xmove(L, debuggee, 1);
  }
  return count;
}

// Leaves the debuggee's coroutine on the stack, and gives the text of the error that ended it.
lua::Error runDebuggee(lua_State* L, Agent& agent, lua_State* debuggee) {
  agent.coro_debugee = debuggee;
  agent.setDebugged(L, lua_gettop(L), true);
  agent.step_into = true;
  agent.lookAtNextLine();
  agent.debugee.push(debuggee);

  int results = 0;
  const int status = lua_resume(debuggee, L, pushArguments(L, debuggee), &results);
  if (status == LUA_OK || status == LUA_YIELD) return std::nullopt;
  lua_xmove(debuggee, L, 1);
  return safeText(L, -1);
}

// The debuggee may have ended the session and begun another in a nested loop, and the traceback may run a
// finalizer that ends this one.
void reportError(lua_State* L, const Agent& agent, lua_State* debuggee, const std::string& error) {
  luaL_traceback(L, debuggee, error.c_str(), 0);
  if (const auto server = agent.server) server->send(L, executionError(lua::checkText(L, -1)));
}

// Lets the IDE work while the failed debuggee stands.
Outcome holdAfterError(lua_State* L, Agent& agent, lua_State* debuggee) {
  auto outcome = Outcome::Done;  // Stays so when the loop fails.
  attempt(L, [&] {
    const InDebugger inside(agent);
    auto vars = Capture::capture_vars(L, std::nullopt);
    if (const auto loop = agent.debugger_loop) outcome = loop->hold(L, {vars, debuggee});
  });
  return outcome;
}

// Runs the debuggee once, and tells whether to start it again.
bool runOnce(lua_State* L, Agent& agent, bool survivesErrors) {
  const lua::StackGuard guard(L);
  lua_State* debuggee = lua_newthread(L);
  const auto error = runDebuggee(L, agent, debuggee);
  if (!agent.inSession()) return false;

  auto outcome = std::exchange(agent.abort, std::nullopt);
  if (!outcome) {
    if (!error) return false;
    if (error->find(deferror) != std::string::npos) return true;
    reportError(L, agent, debuggee, *error);
    if (!survivesErrors) return false;
    outcome = holdAfterError(L, agent, debuggee);
  }
  if (outcome == Outcome::Done) agent.done(L);
  return agent.inSession() && outcome != Outcome::Exit;
}

int controllerRun(lua_State* L, bool survivesErrors) {
  Agent& agent = agentOf(L);
  if (agent.inSession()) return 0;
  const bool connected = connectSession(L, agent);
  if (connected) {
    if (!agent.debugee) {
      pushDefaultDebugee(L);
      agent.debugee = lua::popReference(L);
    }
    // A loop may run inside the debuggee of another, which goes on once this one ends.
    lua_State* const outer = agent.coro_debugee;
    const auto error = attempt(L, [&] {
      while (runOnce(L, agent, survivesErrors)) continue;
    });
    agent.coro_debugee = outer;
    if (error) lua::raise(L, *error);
  }
  lua_pushboolean(L, connected);
  return 1;
}

}  // namespace

int operations::loop(lua_State* L) {
  return controllerRun(L, false);
}

int operations::scratchpad(lua_State* L) {
  return controllerRun(L, true);
}

}  // namespace vexa::debugger
