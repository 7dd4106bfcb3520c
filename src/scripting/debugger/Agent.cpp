#include "scripting/debugger/Agent.h"

#include <string_view>
#include <utility>

#include "scripting/debugger/Access.h"
#include "scripting/debugger/CommandLoop.h"
#include "scripting/debugger/Hook.h"
#include "scripting/debugger/Output.h"
#include "scripting/lua/Owned.h"
#include "scripting/lua/State.h"

namespace vexa::debugger {
namespace {

constexpr int kExitCode = 1;
// A name that takes no longer to compare than to look after its place: a file's path.
constexpr size_t kShortName = 256;

void setBoxMetatable(lua_State* L, int box);

bool isRegistered(lua_State* L, int box) {
  const bool registered =
      lua_rawgetp(L, LUA_REGISTRYINDEX, boxAt(L, box)) != LUA_TNIL && lua_rawequal(L, -1, box);
  lua_pop(L, 1);
  return registered;
}

bool calledByCollector(lua_State* L) {
  lua_Debug self;
  return lua_getstack(L, 0, &self) && lua_getinfo(L, "n", &self) && self.name &&
         std::string_view(self.namewhat) == "metamethod" && std::string_view(self.name) == "__gc";
}

// The agent ends only with the state, when the collector finalizes a box that the registry still holds. A
// script can call this finalizer, which then does nothing; or take the box from the registry and let the
// collector find it, and the finalizer puts it back and marks it to be finalized again. (A box taken away
// just before the state closes cannot be marked again, and its agent never ends.)
int emptyBox(lua_State* L) {
  lua_settop(L, 1);
  auto* box = boxAt(L, 1);
  if (!box) lua::raise(L, "the operation has lost its debugging agent");
  if (!isRegistered(L, 1)) {
    lua_pushvalue(L, 1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, box);
    setBoxMetatable(L, 1);
  } else if (calledByCollector(L)) {
    box->reset();
  }
  return 0;
}

void setBoxMetatable(lua_State* L, int box) {
  box = lua_absindex(L, box);
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, emptyBox);
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, box);
}

}  // namespace

bool MappedChunk::isLast(lua_State* L, std::string_view chunkName) const {
  if (!string_ || chunkName.size() != text_.size()) return false;
  if (chunkName.size() <= kShortName) return chunkName == text_;
  if (chunkName.data() != place_) return false;
  keeper_.push(L);
  const bool lives = lua_rawgeti(L, -1, 1) != LUA_TNIL;
  lua_pop(L, 2);
  return lives;
}

void MappedChunk::push(lua_State* L, std::string_view chunkName, lua_Debug* running) {
  if (isLast(L, chunkName)) return string_.push(L);
  if (!string_ || chunkName != text_) {
    lua::pushText(L, chunkName);
    string_ = lua::popReference(L);
    text_ = chunkName;
  }
  place_ = nullptr;
  if (running) {
    if (!keeper_) {
      lua::pushWeakTable(L, lua::Weak::Values);
      keeper_ = lua::popReference(L);
    }
    keeper_.push(L);
    lua_getinfo(L, "f", running);
    lua_rawseti(L, -2, 1);
    lua_pop(L, 1);
    place_ = chunkName.data();
  }
  string_.push(L);
}

std::string_view RunningChunk::name(lua_State* L, lua_Debug& running) {
  lua_getinfo(L, "f", &running);
  const void* function = lua_topointer(L, -1);
  if (function == recent_[1].function) std::swap(recent_[0], recent_[1]);
  if (function == recent_[0].function) {
    lua_pop(L, 1);
    return recent_[0].name;
  }

  if (!keeper_) {
    lua_createtable(L, 2, 0);
    keeper_ = lua::popReference(L);
  }
  std::swap(recent_[0], recent_[1]);
  auto& known = recent_[0];
  keeper_.push(L);
  lua_insert(L, -2);
  lua_rawseti(L, -2, known.slot);
  lua_pop(L, 1);
  lua_getinfo(L, "S", &running);
  known.function = function;
  known.name = {running.source, running.srclen};
  return known.name;
}

void Step::begin(lua_State* L, int depth) {
  thread = L;
  lua_pushthread(L);
  keepsThread = lua::popReference(L);
  step_level = out ? depth - 1 : depth;
}

Agent::Agent(lua_State* L, int module, int socket, bool iscasepreserving)
    : files(iscasepreserving), module(L, module), socket(L, socket), mainThread(lua::mainThread(L)) {
  lua::pushRawGlobal(L, "print");
  iobase = lua::popReference(L);
  lua::pushWeakTable(L, lua::Weak::Keys);
  coroutines = lua::popReference(L);
}

int Agent::pushField(lua_State* L, const char* name) const {
  module.push(L);
  const int type = lua_getfield(L, -1, name);
  lua_remove(L, -2);
  return type;
}

void Agent::setField(lua_State* L, const char* name) const {
  module.push(L);
  lua_insert(L, -2);
  lua_setfield(L, -2, name);
  lua_pop(L, 1);
}

std::optional<double> Agent::numberField(lua_State* L, const char* name) const {
  const auto number = pushField(L, name) == LUA_TNUMBER ? std::optional(lua_tonumber(L, -1)) : std::nullopt;
  lua_pop(L, 1);
  return number;
}

std::string Agent::serialize(lua_State* L, const char* form, int value, int options) const {
  const lua::StackGuard guard(L);
  value = lua_absindex(L, value);
  options = lua_absindex(L, options);
  pushField(L, form);
  lua_pushvalue(L, value);
  lua_pushvalue(L, options);
  if (lua_pcall(L, 2, 1, 0) != LUA_OK) lua_error(L);
  return lua::toText(L, -1);
}

void Agent::compile(lua_State* L, std::string_view text) const {
  // The host's compiler might accept one.
  if (text.starts_with(LUA_SIGNATURE[0])) lua::raise(L, "attempt to load a binary chunk");
  pushField(L, "loadstring");
  lua::pushText(L, text);
  lua_call(L, 1, 2);
  if (!lua_isfunction(L, -2)) lua_error(L);
  lua_pop(L, 1);
}

// The hook calls this on every line when the host maps lines, so it sets the stack back itself rather than
// with a guard: an error can only come before the protected call, and leaves the stack to whoever catches it.
std::optional<Line> Agent::mapLine(lua_State* L, Line line, std::string_view chunkName,
                                   lua_Debug* running) const {
  const int top = lua_gettop(L);
  std::optional<Line> mapped = line;
  if (pushField(L, "linemap") != LUA_TNIL) {
    lua_pushinteger(L, line);
    mappedChunk.push(L, chunkName, running);
    if (lua_pcall(L, 2, 1, 0) == LUA_OK) {
      // A number that is not whole fails as an error does, and leaves the line as it is.
      int isWhole = 0;
      const Line answer = lua_tointegerx(L, -1, &isWhole);
      if (isWhole) {
        mapped = answer;
      } else if (!lua_isnumber(L, -1)) {
        mapped.reset();
      }
    }
  }
  lua_settop(L, top);
  return mapped;
}

void Agent::beginSession(lua_State* L, int index) {
  done(L);
  server = std::make_shared<Connection>(L, index);
  debugger_loop = std::make_shared<CommandLoop>(*this);
}

// Whatever runs Lua here may run a finalizer that ends the session again, or begins another: the session's
// state is taken at once, after the one allocation that it needs, and what is done with it later is local.
void Agent::done(lua_State* L) {
  if (!inSession()) return;
  const lua::StackGuard guard(L);
  lua::pushWeakTable(L, lua::Weak::Keys);
  if (!inSession()) return;
  const auto debugged = std::exchange(coroutines, lua::popReference(L));
  mainThreadDebugged.reset();
  const auto loop = std::exchange(debugger_loop, nullptr);
  const auto connection = std::exchange(server, nullptr);
  runningChunk = {};
  abort.reset();
  step_over.reset();
  first_run = step_into = false;

  debugged.push(L);
  lua::forEachEntry(L, -1, [L](int thread, int wasDebugged) {
    if (lua_toboolean(L, wasDebugged)) removeHook(lua_tothread(L, thread));
  });
  endRedirection(L, *this);
  attempt(L, [&] { connection->close(L); });
}

void Agent::conclude(lua_State* L, Outcome outcome) {
  if (outcome == Outcome::RunOn) return;
  if (outcome == Outcome::Load || abort) {
    abort = outcome;
  } else if (outcome == Outcome::Done) {
    done(L);
  } else {
    pushField(L, "onexit");
    lua_pushinteger(L, kExitCode);
    lua_pushboolean(L, true);
    lua_call(L, 2, 0);
  }
}

void Agent::setDebugged(lua_State* L, bool debugged) {
  lua_pushthread(L);
  setDebugged(L, lua_gettop(L), debugged);
  lua_pop(L, 1);
}

void Agent::setDebugged(lua_State* L, int index, bool debugged) {
  if (!inSession()) return;
  const lua::StackGuard guard(L);
  mainThreadDebugged.reset();
  coroutines.push(L);
  lua_pushvalue(L, index);
  lua_pushboolean(L, debugged);
  lua_rawset(L, -3);
  if (!debugged) return removeHook(lua_tothread(L, index));
  installHook(L, lua_tothread(L, index), *box);
}

bool Agent::isDebugged(lua_State* L) const {
  if (L == mainThread && mainThreadDebugged) return *mainThreadDebugged;
  coroutines.push(L);
  lua_pushthread(L);
  lua_rawget(L, -2);
  const bool debugged = lua_toboolean(L, -1);
  lua_pop(L, 2);
  if (L == mainThread) mainThreadDebugged = debugged;
  return debugged;
}

void pushOperation(lua_State* L, const Agent& agent, lua_CFunction function, int upvalues) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, agent.box);
  if (boxAt(L, -1) != agent.box) lua::raise(L, "the operation has lost its debugging agent");
  lua_insert(L, -upvalues - 1);
  lua_pushcclosure(L, function, upvalues + 1);
}

Agent& agentOf(lua_State* L) {
  auto* box = boxAt(L, lua_upvalueindex(1));
  if (!box) lua::raise(L, "the operation has lost its debugging agent");
  if (!*box) lua::raise(L, "the debugging agent is closed");
  return **box;
}

AgentBox* boxAt(lua_State* L, int index) {
  return lua::Owned<AgentBox>::at(L, index);
}

Agent& makeAgent(lua_State* L, int module, int socket, bool iscasepreserving) {
  auto& box = lua::Owned<AgentBox>::make(L, 0);
  setBoxMetatable(L, -1);
  Agent& agent = box.emplace(L, module, socket, iscasepreserving);
  agent.box = &box;
  lua_rawsetp(L, LUA_REGISTRYINDEX, &box);
  return agent;
}

}  // namespace vexa::debugger
