#include "scripting/effect_scripting/binding/EventThread.h"

#include <new>

#include "scripting/lua/Stack.h"
#include "scripting/lua/State.h"

namespace vexa::effects {

EventThread& EventThread::of(lua_State* L) {
  constexpr const char* kKey = "effects.eventThread";
  const lua::StackGuard guard(L);
  if (lua_getfield(L, LUA_REGISTRYINDEX, kKey) == LUA_TUSERDATA) {
    return *static_cast<EventThread*>(lua_touserdata(L, -1));
  }
  auto* events = new (lua_newuserdatauv(L, sizeof(EventThread), 0)) EventThread(lua::mainThread(L));
  lua_setfield(L, LUA_REGISTRYINDEX, kKey);
  return *events;
}

}  // namespace vexa::effects
