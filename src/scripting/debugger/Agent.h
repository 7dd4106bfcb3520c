#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/debugger/Breakpoints.h"
#include "scripting/debugger/Connection.h"
#include "scripting/debugger/FileNames.h"
#include "scripting/lua/Reference.h"

namespace vexa::debugger {

class CommandLoop;
struct Agent;

// The userdata that holds an agent. It is emptied when the state closes, while other finalizers may still
// run.
using AgentBox = std::optional<Agent>;

// Why the command loop gave the thread back.
enum class Outcome { RunOn, Load, Done, Exit };

// An OVER or OUT under way. It ends at the first line of `thread` that is no deeper than `step_level`.
struct Step {
  // Ties the step to the running thread, whose stopped function is at this depth.
  void begin(lua_State* L, int depth);

  bool out = false;
  lua_State* thread = nullptr;  // Null until it has begun.
  lua::Reference keepsThread;
  int step_level = 0;
};

// The name of the chunk that the line map was last asked about, kept as a Lua string, so that the lines of
// one chunk push the same string rather than each making it anew. A chunk's name may be long: a chunk loaded
// without one is named by its whole source. That name's text stays in place while the chunk's functions
// live, so a name at the place of the last one, while the function that showed it lives, is the same; only
// another is compared in full.
class MappedChunk {
 public:
  // `running`, when given, describes the function whose chunk has this name.
  void push(lua_State* L, std::string_view chunkName, lua_Debug* running = nullptr);

 private:
  bool isLast(lua_State* L, std::string_view chunkName) const;

  std::string text_;
  lua::Reference string_;
  const char* place_ = nullptr;  // Where the last name's text lies, while
  lua::Reference keeper_;        // the function in this weak table lives.
};

// The chunk name of the function that runs a line. Lua makes a short form of the name each time it is asked,
// and for a name without a newline, like the whole text of a one-line chunk, reads all of it; so Lua is asked
// only when another function runs than the last two, which a call and its caller take turns as. Those two
// are kept alive, until the session ends, so that no other takes the place of one unseen: a look into a weak
// table on every line would cost more than Lua's answer for a short name.
class RunningChunk {
 public:
  std::string_view name(lua_State* L, lua_Debug& running);

 private:
  struct Known {
    int slot;  // In `keeper_`.
    const void* function = nullptr;
    std::string_view name;  // Lies in the function's chunk.
  };

  std::array<Known, 2> recent_{Known{1}, Known{2}};  // The latest first.
  lua::Reference keeper_;
};

// The state of one loaded `torvix` module, which the hook, the command loop and the console share. The
// settings stay in the module's table, where the host changes them.
struct Agent {
  Agent(lua_State* L, int module, int socket, bool iscasepreserving);

  // Pushes a field of the module and returns its type; pops a value into one.
  int pushField(lua_State* L, const char* name) const;
  void setField(lua_State* L, const char* name) const;
  std::optional<double> numberField(lua_State* L, const char* name) const;
  // Calls the module's `line` or `dump`.
  std::string serialize(lua_State* L, const char* form, int value, int options) const;
  // Pushes the function that the module's `loadstring` makes of the text; raises the compiler's message.
  void compile(lua_State* L, std::string_view text) const;
  // The line that the IDE sees; nothing when `linemap` hides it. A map that fails, or answers a number that
  // is not whole, leaves the line as it is.
  std::optional<Line> mapLine(lua_State* L, Line line, std::string_view chunkName,
                              lua_Debug* running = nullptr) const;

  bool inSession() const { return debugger_loop != nullptr; }
  // Begins a session on the connection at `index`, in place of any other.
  void beginSession(lua_State* L, int index);
  // Ends the session. Breakpoints, watches and the base directory stay for the next.
  void done(lua_State* L);
  // Does what the command loop asked for when it gave the thread back.
  void conclude(lua_State* L, Outcome outcome);

  // Puts the running thread, or the coroutine at `index`, under the hook or takes it out.
  void setDebugged(lua_State* L, bool debugged);
  void setDebugged(lua_State* L, int index, bool debugged);
  bool isDebugged(lua_State* L) const;

  // Makes the hook read the state below, and peek, at its next line. Whoever changes that state calls it.
  void lookAtNextLine() { checkCounter = checkcount; }

  bool first_run = false;
  bool step_into = false;
  bool mapsLines = false;  // This and `checkcount` are the hook's copies of two settings.
  int64_t checkcount = 0;
  int64_t checkCounter = 0;
  int watchescnt = 0;
  std::optional<Step> step_over;
  std::optional<Outcome> abort;  // The debuggee is to be ended for this, as soon as that is safe.
  Breakpoints breakpoints;

  bool in_debugger = false;  // The hook ignores the code that the agent itself calls.
  FileNames files;
  std::vector<lua::Reference> watches;  // A removed one stays, empty, so that indexes hold.
  std::shared_ptr<Connection> server;
  std::shared_ptr<CommandLoop> debugger_loop;
  // Only caches.
  mutable MappedChunk mappedChunk;
  RunningChunk runningChunk;
  lua::Reference lasthost;
  lua::Reference lastport;

  // Controller runs.
  lua::Reference debugee;
  lua_State* coro_debugee = nullptr;

  // The console's records.
  std::map<int64_t, std::string> watchExpressions;
  std::map<std::string, lua::Reference, std::less<>> outputs;

  bool patchedCoroutines = false;
  bool patchedMoai = false;

  AgentBox* box = nullptr;  // The userdata that holds this agent.
  lua::Reference module;
  lua::Reference socket;
  lua::Reference iobase;
  lua::Reference coroutines;  // Weak keys: true for a thread being debugged, false for one switched off.
  // What `coroutines` says of the main thread, which the hook asks on every line that the host maps. That
  // thread lives as long as the state, so the answer holds until the table changes.
  lua_State* mainThread;
  mutable std::optional<bool> mainThreadDebugged;
};

// Sets `in_debugger` for a scope.
class InDebugger {
 public:
  explicit InDebugger(Agent& agent) : flag_(agent.in_debugger), before_(flag_) { flag_ = true; }
  InDebugger(const InDebugger&) = delete;
  InDebugger& operator=(const InDebugger&) = delete;
  ~InDebugger() { flag_ = before_; }

 private:
  bool& flag_;
  bool before_;
};

// Pushes a function that finds its agent with `agentOf`. Its further upvalues, from 2, are popped.
void pushOperation(lua_State* L, const Agent& agent, lua_CFunction function, int upvalues = 0);
Agent& agentOf(lua_State* L);
// The box at `index`; null for any other value.
AgentBox* boxAt(lua_State* L, int index);
// Makes an agent that lives as long as the state.
Agent& makeAgent(lua_State* L, int module, int socket, bool iscasepreserving);

}  // namespace vexa::debugger
