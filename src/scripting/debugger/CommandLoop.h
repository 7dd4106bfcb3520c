#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "scripting/debugger/Agent.h"
#include "scripting/debugger/Capture.h"

namespace vexa::debugger {

struct Position {
  std::string file;
  Line line;
};

// The scripts stand still, and the IDE may look at them.
struct Stop {
  Capture& vars;
  lua_State* thread = nullptr;       // Whose stack STACK gives.
  std::optional<Position> position;  // None before the first line, and after a debuggee's error.
  std::optional<size_t> watch;
  bool is_first_run = false;
};

// The agent's side of one session's conversation. It and the scripts take turns on one thread; a command
// that has arrived only in part waits for the next turn. Errors of the host's callbacks are raised.
class CommandLoop {
 public:
  explicit CommandLoop(Agent& agent) : agent_(agent), server_(agent.server) {}

  // Reports the stop and carries out commands, waiting for them, until one lets the scripts go.
  Outcome hold(lua_State* L, const Stop& stop);
  // Carries out the commands that have arrived while the scripts run. Only as the session's very first turn
  // does it wait, as at a stop.
  Outcome serve(lua_State* L);

 private:
  // Nothing: read on.
  using Next = std::optional<Outcome>;

  // A LOAD whose bytes are still to come.
  struct Load {
    int64_t missing;
    std::string name;
    std::string source;
  };

  Outcome takeTurn(lua_State* thread, const Stop* stop);
  Next readAndCarryOut();
  Next carryOut(std::string_view line);
  Next reply(std::string_view text, Next next = std::nullopt);
  void setServing(bool serving);

  Next editBreakpoint(bool set, std::string_view arguments);
  Next exec(std::string_view chunk);
  Next stack(std::string_view arguments);
  Next setWatch(std::string_view expression);
  Next deleteWatch(std::string_view arguments);
  Next basedir(std::string_view directory);
  Next output(std::string_view arguments);
  Next models(std::string_view arguments);
  Next beginLoad(std::string_view arguments);
  Next finishLoad(const Load& load);

  Agent& agent_;
  std::shared_ptr<Connection> server_;
  std::optional<std::set<std::string>> loaded_;  // The packages at the first turn.
  bool reportsStops_ = false;  // The IDE expects no word of the first stop, also after LOAD.
  std::optional<Load> load_;

  // The present turn; there is no stop while the scripts run.
  lua_State* L = nullptr;
  const Stop* stop_ = nullptr;
};

}  // namespace vexa::debugger
