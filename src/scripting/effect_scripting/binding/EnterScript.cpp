/*
 * Runs C++ work inside a protected Lua call and turns a Lua error into a C++ exception.
 */
#include "scripting/effect_scripting/binding/EnterScript.h"

#include "scripting/effect_scripting/values/MathValue.h"
#include "scripting/lua/Call.h"

namespace vexa::effects {

void enterScript(lua_State* L, std::function<void(lua_State*)> work) {
  constexpr int kRoom = 2 * LUA_MINSTACK;
  if (!lua_checkstack(L, kRoom)) throw ScriptError("stack overflow");
  pushMathFunction(L, [](lua_State* L) {
    const auto& work = *static_cast<std::function<void(lua_State*)>*>(lua::Handover::take(L, 1));
    lua_settop(L, 0);
    work(L);
    return 0;
  });
  // Only the address of `work` crosses into Lua; the parameter outlives the call, so the pointer
  // stays valid while the function runs.
  lua_pushlightuserdata(L, &work);
  const lua::Handover handover(&work);
  if (const auto error = lua::protectedCall(L, 1, 0)) throw ScriptError(*error);
}

}  // namespace vexa::effects
