/*
 * Keeps one event thread object per Lua state in the registry, made on first use and starting out
 * on the main thread.
 */
#include "scripting/effect_scripting/binding/EventThread.h"

#include "scripting/lua/Owned.h"
#include "scripting/lua/Stack.h"
#include "scripting/lua/State.h"

namespace vexa::effects {
namespace {

using Kept = lua::Owned<std::shared_ptr<EventThread>>;

int release(lua_State* L) {
  if (auto* kept = Kept::at(L, 1)) kept->reset();
  return 0;
}

}  // namespace

std::shared_ptr<EventThread> EventThread::of(lua_State* L) {
  constexpr const char* kKey = "effects.eventThread";
  const lua::StackGuard guard(L);
  lua_getfield(L, LUA_REGISTRYINDEX, kKey);
  if (const auto* kept = Kept::at(L, -1); kept && *kept) return *kept;
  auto& kept = Kept::make(L, 0);
  lua_createtable(L, 0, 1);
  lua_pushcfunction(L, release);
  // Set before the metatable is attached, since Lua marks a userdata for finalisation at that
  // moment and ignores a `__gc` added later.
  lua_setfield(L, -2, "__gc");
  lua_setmetatable(L, -2);
  kept.reset(new EventThread(lua::mainThread(L)));
  lua_setfield(L, LUA_REGISTRYINDEX, kKey);
  return kept;
}

}  // namespace vexa::effects
