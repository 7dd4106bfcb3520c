/*
 * Alters the engine's class tables in place: adds accessors, puts empty or warning functions under
 * retired names, copies enumerations and wraps a few operations. Each step selects a class, which
 * is then alone on the stack, and sets fields on it. A wrapper has the function it replaced as its
 * upvalue, and runs it through callOriginal with the arguments that are on the stack at that
 * point.
 */
#include <fmt/format.h>

#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/effect_scripting/compat/Director.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/lua/Stack.h"
#include "scripting/lua/Tables.h"

namespace vexa::effects {
namespace {

constexpr const char* kPhysics2DManager = "Physics2DManager";

// A class, and its operation that takes a delegate.
constexpr std::pair<const char*, const char*> kDelegateSetters[] = {
    {"VirtualListView", "SetVirtualListDelegate"},
    {"DynamicListView", "SetDynamicListDelegate"},
    {"EditBox", "SetDelegate"},
};

// Leaves the class alone on the stack.
void selectClass(lua_State* L, const char* name) {
  // Anything the caller had on the stack is lost, so values needed across two classes cannot be
  // kept there.
  lua_settop(L, 0);
  pushPath(L, {"engine", name});
}

int getFromEngine(lua_State* L) {
  // Arguments are left alone and only the result is returned, so a dot and a colon work alike.
  askEngine(L, lua::upvalueText(L, 1));
  return 1;
}

int warnOfRetirement(lua_State* L) {
  pushPath(L, {"engine", "Warning"});
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_call(L, 1, 0);
  return 0;
}

// The last argument, so that it serves with a colon as well as with a dot.
int filePath(lua_State* L) {
  // The truth value is the number of results: with an argument, the top one is returned, else
  // nothing. `FilePath("a")` and `FileUtility:FilePath("a")` both give "a".
  return lua_gettop(L) > 0;
}

int callOriginal(lua_State* L) {
  // This is called from C++ and not through Lua, so the upvalue is that of the wrapper now
  // running.
  lua_pushvalue(L, lua_upvalueindex(1));
  return callWithArguments(L, 1);
}

// The engine only points at delegates and listeners; a field of the object keeps them alive.
int retainDelegate(lua_State* L) {
  lua_settop(L, 2);
  // The copy is consumed by the store, which leaves object and delegate in place for the original.
  // One field holds one delegate, so setting another releases the last.
  lua_pushvalue(L, 2);
  lua_setfield(L, 1, "_m_delegate");
  return callOriginal(L);
}

int retainListener(lua_State* L) {
  lua_settop(L, 2);
  // The listener is its own key, so any number of them can be kept side by side.
  lua::setEntry(L, 1, 2, 2);
  return callOriginal(L);
}

int createActor(lua_State* L) {
  // The results have taken the place of the arguments, so index 1 is now the actor. The count is
  // tested first, as without results there is nothing at 1.
  if (callOriginal(L) == 0 || !lua_toboolean(L, 1)) return 0;
  lua_settop(L, 1);
  callMethod(L, 1, "GetRootComponent", 0, 1);
  // Gives the actor and its root component.
  return 2;
}

int cloneActor(lua_State* L) {
  constexpr int kWorld = 1, kActor = 2, kName = 3, kClone = 4;
  lua_settop(L, kName);
  callMethod(L, kActor, "Clone", 0, 1);
  // Only a real string counts as a name, not a number. Without one the clone keeps the name it
  // has, and a nil clone is returned as it is.
  if (lua_type(L, kName) == LUA_TSTRING && !lua_isnil(L, kClone)) {
    lua_pushvalue(L, kName);
    lua_pushvalue(L, kWorld);
    callMethod(L, kClone, "SetName", 2);
  }
  return 1;
}

void addAccessors(lua_State* L) {
  selectClass(L, "PlatformWindow");
  setClosure(L, "GetGlobal", getFromEngine, "GetPlatformWindow");
  setClosure(L, "GetViewport", getFromEngine, "GetCurrentViewport");
  selectClass(L, "Dispatcher");
  setClosure(L, "GetInstance", getFromEngine, "GetEventDispatcher");
  selectClass(L, "UIManager");
  setClosure(L, "GetGlobal", getFromEngine, "GetUIManager");
  selectClass(L, "Utility");
  setFunctions(L, {{"GetXEEngineInstanceForWorld", pushEngine}});
  selectClass(L, "FileUtility");
  setFunctions(L, {{"FilePath", filePath}});
  selectClass(L, "FrameScheduler");
  // Copies the function itself, so `FrameScheduler.time` is called like `engine.GetMilliseconds`.
  pushPath(L, {"engine", "GetMilliseconds"});
  lua_setfield(L, -2, "time");
}

void addRetiredOperations(lua_State* L) {
  selectClass(L, "Engine");
  setFunctions(L, {{"SetNativeViewRenderSize", doNothing}, {"GetNativeViewRenderSize", doNothing}});
  selectClass(L, "World");
  setFunctions(L, {{"AddActorToRenderOrder", doNothing}});

  selectClass(L, kPhysics2DManager);
  // An engine without this class is accepted, where setting fields on nil would raise. The return
  // skips all that follows, so only work on this class belongs below.
  if (lua_isnil(L, -1)) return;
  setClosure(L, "GetGlobal", getFromEngine, "Get2DPhysicalManager");
  for (const char* name : {"Init", "Release"}) {
    // The text is built once for each name and kept as the upvalue that warnOfRetirement passes
    // on.
    setClosure(L, name, warnOfRetirement, fmt::format("{}:{} 无效API", kPhysics2DManager, name));
  }
}

void addEnumerations(lua_State* L) {
  selectClass(L, "Subview");
  lua_getglobal(L, "SubviewPrimitive");
  lua_setfield(L, -2, "SubviewPrimitive");

  selectClass(L, "AnimController");
  luaL_getsubtable(L, -1, "EPlayControlState");
  for (const char* state : {"PS_UNKNOWN", "PS_PLAY", "PS_PAUSE", "PS_STOP"}) {
    // The path leaves the state's value on top, with the `EPlayControlState` table just below it.
    pushPath(L, {"engine", "AnimControllerBase", state});
    lua_setfield(L, -2, state);
  }
}

void wrapOperations(lua_State* L) {
  for (const auto& [name, setter] : kDelegateSetters) {
    selectClass(L, name);
    // The class has to have the operation already, since the wrapper captures whatever is there
    // now.
    wrapFunction(L, setter, retainDelegate);
  }
  selectClass(L, "AnimControllerBase");
  wrapFunction(L, "AddListener", retainListener);
  selectClass(L, "World");
  wrapFunction(L, "CreateActor", createActor);
  // wrapFunction leaves `World` on top, so this adds to the same class.
  setFunctions(L, {{"CloneActor", cloneActor}});
}

}  // namespace

void openPatches(lua_State* L) {
  addAccessors(L);
  addRetiredOperations(L);
  addEnumerations(L);
  wrapOperations(L);
}

}  // namespace vexa::effects
