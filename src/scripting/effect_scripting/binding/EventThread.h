#pragma once

#include <memory>
#include <utility>

#include "scripting/effect_scripting/binding/EnterScript.h"

namespace vexa::effects {

// Where scripts' handlers of the engine's events run: on the thread of the script that sent the event, so
// that a debugger of that coroutine follows them, and on the main thread when the host sent it.
class EventThread {
 public:
  // The state's, which lives as long as the state, or as long as handlers hold it when a script has taken it
  // from the registry.
  static std::shared_ptr<EventThread> of(lua_State* L);

  // The operation `kSend`, whose events are handled on the thread that calls it.
  template <lua_CFunction kSend>
  static int sending(lua_State* L) {
    const Turn turn(of(L), L);
    return kSend(L);
  }

  void enter(std::function<void(lua_State*)> work) const { enterScript(thread_, std::move(work)); }

 private:
  struct Turn {
    Turn(std::shared_ptr<EventThread> events, lua_State* L)
        : events(std::move(events)), before(std::exchange(this->events->thread_, L)) {}
    ~Turn() { events->thread_ = before; }

    std::shared_ptr<EventThread> events;
    lua_State* before;
  };

  explicit EventThread(lua_State* main) : thread_(main) {}

  lua_State* thread_;
};

}  // namespace vexa::effects
