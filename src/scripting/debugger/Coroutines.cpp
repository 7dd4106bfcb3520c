#include "scripting/debugger/Coroutines.h"

#include <utility>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/Agent.h"

namespace vexa::debugger {
namespace {

// Every closure here stands in for the function that is its upvalue 2.
void pushWrapped(lua_State* L) {
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_insert(L, 1);
}

int allResults(lua_State* L, int, lua_KContext) {
  return lua_gettop(L);
}

// Calls the wrapped function with the arguments; it may yield.
int forward(lua_State* L) {
  pushWrapped(L);
  lua_callk(L, lua_gettop(L) - 1, LUA_MULTRET, 0, allResults);
  return lua_gettop(L);
}

int debuggedBody(lua_State* L) {
  agentOf(L).setDebugged(L, true);
  return forward(L);
}

// Forwards, making the function that is argument `kBody` switch its thread on first.
template <int kBody>
int withDebuggedBody(lua_State* L) {
  if (lua_isfunction(L, kBody)) {
    lua_pushvalue(L, kBody);
    pushOperation(L, agentOf(L), debuggedBody, 1);
    lua_replace(L, kBody);
  }
  return forward(L);
}

// Puts the wrapper around the owner's function, once. False when the owner has no such function.
bool wrapField(lua_State* L, int owner, const char* name, lua_CFunction wrapper) {
  const lua::StackGuard guard(L);
  owner = lua_absindex(L, owner);
  if (!lua_istable(L, owner) && !lua_isuserdata(L, owner)) return false;
  if (lua_getfield(L, owner, name) != LUA_TFUNCTION) return false;
  if (lua_tocfunction(L, -1) == wrapper) return true;
  pushOperation(L, agentOf(L), wrapper, 1);
  lua_setfield(L, owner, name);
  return true;
}

int newMoaiThread(lua_State* L) {
  pushWrapped(L);
  lua_call(L, lua_gettop(L) - 1, 1);
  // Threads of older framework versions keep `run` in the table they fall back to.
  const bool ownsRun = lua_istable(L, 1) && lua::pushRawField(L, 1, "run") != LUA_TNIL;
  const bool fallsBack = !ownsRun && luaL_getmetafield(L, 1, "__index") == LUA_TTABLE;
  wrapField(L, fallsBack ? -1 : 1, "run", withDebuggedBody<2>);
  lua_settop(L, 1);
  return 1;
}

}  // namespace

int operations::on(lua_State* L) {
  agentOf(L).setDebugged(L, true);
  return 0;
}

int operations::off(lua_State* L) {
  agentOf(L).setDebugged(L, false);
  return 0;
}

int operations::coro(lua_State* L) {
  if (std::exchange(agentOf(L).patchedCoroutines, true)) return 0;
  lua::pushRawGlobal(L, "coroutine");
  for (const char* name : {"create", "wrap"}) wrapField(L, -1, name, withDebuggedBody<1>);
  return 0;
}

int operations::moai(lua_State* L) {
  Agent& agent = agentOf(L);
  lua::pushRawGlobal(L, "MOAICoroutine");
  if (!agent.patchedMoai) agent.patchedMoai = wrapField(L, -1, "new", newMoaiThread);
  return 0;
}

}  // namespace vexa::debugger
