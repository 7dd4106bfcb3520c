/*
 * Keeps the stack of world controllers and offers it, with many engine operations, as the global
 * `_G_Director`. openDirector puts the engine instance and the director into the registry, where
 * the functions here find them even if a script replaces the globals. Pushing and popping attach
 * the world of the controller concerned to the viewport and call its hooks. The first push adds a
 * listener that ticks the top controller. askEngine and pushAddedListener also serve other
 * modules, and need openDirector to have run.
 */
#include "scripting/effect_scripting/compat/Director.h"

#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/effect_scripting/engine/Dispatcher.h"
#include "scripting/lua/Stack.h"

namespace vexa::effects {
namespace {

constexpr const char* kEngineKey = "effects.director.engine";
constexpr const char* kDirectorKey = "effects.director";
// The controllers are a sequence in this field of the director, with the top one last.
constexpr const char* kControllers = "__wcArr__";
constexpr const char* kTickListener = "__tickListener__";

using NamePair = std::pair<const char*, const char*>;

// The director's name and the engine's.
constexpr NamePair kForwarded[] = {
    {"GetDressupManager", "GetDressupManager"},
    {"GetViewport", "GetCurrentViewport"},
    {"GetEventDispatcher", "GetEventDispatcher"},
    {"SetEngineLogEnable", "SetLogEnable"},
    {"SetLogEnable", "SetLogEnable"},
    {"GetAnimationManager", "GetAnimationManager"},
    {"GetVersion", "GetVersion"},
    {"GetVersionNum", "GetVersionNum"},
    {"SetTag", "SetTag"},
    {"GetTag", "GetTag"},
    {"ShowDebugInfo", "ShowDebugInfo"},
    {"GetWindow", "GetPlatformWindow"},
    {"GetBasePath", "GetBaseDir"},
    {"GetLibraryPath", "GetLibraryDir"},
    {"GetXUIManager", "GetUIManager"},
    {"GetXCanvasBase", "GetCanvasBase"},
    {"GetXWindow", "GetPlatformWindow"},
    {"GetX2DPhysicalManager", "Get2DPhysicalManager"},
    {"GetXPhysicalManager", "GetPhysicalManager"},
    {"GetXModelManager", "GetModelManager"},
    {"GetXEditorModelManager", "GetEditorModelManager"},
    {"GetXGestureManager", "GetGestureManager"},
};

// The older name and the present one.
constexpr NamePair kAliases[] = {
    {"PushScene", "PushWorldController"},     {"PopScene", "PopWorldController"},
    {"GetTopScene", "GetTopWorldController"}, {"GetRunningScene", "GetRunningWorldController"},
    {"GetEngineVersion", "GetVersion"},       {"GetEngineVersionNum", "GetVersionNum"},
};

// Hands on the arguments after the director, which may be missing.
int forwardToEngine(lua_State* L) {
  // Without any argument there would be no slot for the engine to replace.
  if (lua_gettop(L) == 0) lua_pushnil(L);
  pushEngine(L);
  // The engine takes the director's slot and so becomes the operation's self: `director:SetTag(3)`
  // runs as `engine:SetTag(3)`.
  lua_replace(L, 1);
  // Looked up by name at each call, so an operation that a script has replaced is the one called.
  lua_getfield(L, 1, lua::upvalueText(L, 1));
  return callWithArguments(L, 1);
}

int pushDirector(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kDirectorKey);
  return 1;
}

int pushControllers(lua_State* L) {
  pushDirector(L);
  lua_getfield(L, -1, kControllers);
  lua_remove(L, -2);
  return 1;
}

// Gives 0, and pushes nothing, when there is none.
int pushTopController(lua_State* L) {
  pushControllers(L);
  const auto count = sequenceLength(L, -1);
  if (count > 0) lua_geti(L, -1, count);
  // Takes away the sequence, which lies under the controller if one was pushed and on top if not.
  lua_remove(L, count > 0 ? -2 : -1);
  // Serves C++ callers as a yes or no, and Lua as the number of results, so a script gets no value
  // from an empty stack.
  return count > 0;
}

// Callbacks may push and pop, so a controller's place is looked up after each. 0 when it is gone.
lua_Integer positionOf(lua_State* L, int controllers, int controller) {
  // Goes from the top down, so a controller that was pushed twice is found at its upper place.
  for (auto position = sequenceLength(L, controllers); position > 0; --position) {
    const lua::StackGuard guard(L);
    lua_geti(L, controllers, position);
    // Compares identity, without any `__eq` of the script's.
    if (lua_rawequal(L, -1, controller)) return position;
  }
  return 0;
}

void attachWorldOf(lua_State* L, int controller) {
  const lua::StackGuard guard(L);
  askEngine(L, "GetCurrentViewport");
  // The viewport has been pushed by now, so `controller` has to be an absolute index.
  lua_getfield(L, controller, "__world__");
  callMethod(L, -2, "AttachWorld", 1);
}

int tickTopController(lua_State* L) {
  if (pushTopController(L)) callMethod(L, -1, "__tick__");
  return 0;
}

void ensureTickListener(lua_State* L) {
  const lua::StackGuard guard(L);
  pushDirector(L);
  // One listener serves for good: it stays in the director when the last controller is popped, and
  // later pushes find it here.
  if (lua_getfield(L, -1, kTickListener) != LUA_TNIL) return;
  pushAddedListener(L, "DataListener", kTickEvent, tickTopController);
  // The director lies below the nil that the lookup left and the listener, hence -3.
  lua_setfield(L, -3, kTickListener);
}

int pushWorldController(lua_State* L) {
  constexpr int kPushed = 2, kStack = 3;
  luaL_checktype(L, kPushed, LUA_TTABLE);
  // Drops further arguments, so that the sequence lands at kStack. ensureTickListener has to leave
  // the stack as it was for the same reason.
  lua_settop(L, kPushed);
  ensureTickListener(L);
  pushControllers(L);
  lua_pushvalue(L, kPushed);
  appendTo(L, kStack);
  attachWorldOf(L, kPushed);
  callIfPresent(L, kPushed, "onStart");

  const auto position = positionOf(L, kStack, kPushed);
  // At position 1 there is none below to pause. A third controller at position 3 pauses the second
  // and then resumes itself.
  if (position > 1) {
    lua_geti(L, kStack, position - 1);
    callIfPresent(L, -1, "onPause");
  }
  if (position > 0) callIfPresent(L, kPushed, "onResume");
  return 0;
}

int popWorldController(lua_State* L) {
  constexpr int kStack = 1, kPopped = 2;
  // Clears the arguments, so that the sequence lands at kStack and the top controller at kPopped.
  lua_settop(L, 0);
  pushControllers(L);
  if (!pushTopController(L)) return 0;
  callIfPresent(L, kPopped, "onPause");

  const auto position = positionOf(L, kStack, kPopped);
  // `onPause` has already taken the controller off, so its world must not be deleted a second
  // time.
  if (position == 0) return 0;
  lua_getfield(L, kPopped, "__world__");
  askEngine(L, "DeleteWorld", 1);
  // Goes by position rather than taking the last, since `onPause` may have pushed others above.
  removeAt(L, kStack, position);
  // Whichever controller is last now gets the viewport; with none left, no world is attached.
  if (pushTopController(L)) {
    attachWorldOf(L, lua_gettop(L));
    callIfPresent(L, -1, "onResume");
  }

  // The popped controller has left the sequence but is still at kPopped, so it can be handed to
  // the dispatcher and then told of its end.
  askEngine(L, "GetEventDispatcher");
  lua_pushvalue(L, kPopped);
  callMethod(L, -2, "RemoveListenersOf", 1);
  callIfPresent(L, kPopped, "onEnd");
  return 0;
}

// Calls an operation of the inner viewport with the value on top of the stack.
int tellInnerViewport(lua_State* L, const char* operation) {
  askEngine(L, "GetCurrentViewport");
  callMethod(L, -1, "GetInnerViewport", 0, 1);
  // The stack holds the value, the viewport and the inner viewport, so the value is at -3.
  lua_pushvalue(L, -3);
  callMethod(L, -2, operation, 1);
  return 0;
}

int clearBackground(lua_State* L) {
  lua_pushinteger(L, 0);
  return tellInnerViewport(L, "SetClearColor");
}

int enableClearColor(lua_State* L) {
  // The flag has to be on top for tellInnerViewport; a missing one becomes nil.
  lua_settop(L, 2);
  return tellInnerViewport(L, "EnableClear");
}

int getPlatform(lua_State* L) {
  pushPath(L, {"engine", "DeviceInfo", "GetPlatform"});
  lua_call(L, 0, 1);
  return 1;
}

int isRunning(lua_State* L) {
  lua_pushboolean(L, true);
  return 1;
}

}  // namespace

int pushEngine(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kEngineKey);
  return 1;
}

void askEngine(lua_State* L, const char* operation, int arguments) {
  pushEngine(L);
  // Puts the engine beneath its arguments: `a engine` becomes `engine a`, with the engine at -2
  // for the call. Removing it afterwards leaves the result alone.
  lua_insert(L, -arguments - 1);
  callMethod(L, -arguments - 1, operation, arguments, 1);
  lua_remove(L, -2);
}

void pushAddedListener(lua_State* L, const char* className, const char* event, lua_CFunction handler) {
  pushPath(L, {"engine", className});
  callMethod(L, -1, "Create", 0, 1);
  lua_remove(L, -2);
  // Kept as an absolute index, because the handler and the dispatcher are pushed above the
  // listener.
  const int listener = lua_gettop(L);
  lua_pushstring(L, event);
  lua_pushcfunction(L, handler);
  callMethod(L, listener, "RegisterHandler", 2);

  askEngine(L, "GetEventDispatcher");
  lua_pushvalue(L, listener);
  callMethod(L, -2, "AddListener", 1);
  // Drops the dispatcher and leaves the listener as the one value pushed.
  lua_settop(L, listener);
}

void openDirector(lua_State* L) {
  // The global has to be set before this; what it holds now is the engine for all later calls.
  lua_getglobal(L, "g_pXEngine");
  lua_setfield(L, LUA_REGISTRYINDEX, kEngineKey);

  // An existing director table is reused, but its sequence of controllers starts empty again.
  luaL_getsubtable(L, LUA_REGISTRYINDEX, kDirectorKey);
  lua_pushliteral(L, "engine.Director");
  lua_setfield(L, -2, "XType");
  lua_newtable(L);
  lua_setfield(L, -2, kControllers);
  setFunctions(L, {{"GetInstance", pushDirector},
                   {"GetEngine", pushEngine},
                   {"GetPlatform", getPlatform},
                   {"IsRunning", isRunning},
                   {"GetRunningWorldController", pushControllers},
                   {"GetTopWorldController", pushTopController},
                   {"PushWorldController", pushWorldController},
                   {"PopWorldController", popWorldController},
                   {"ClearBackground", clearBackground},
                   {"EnableClearColor", enableClearColor}});
  for (const auto& [name, operation] : kForwarded) setClosure(L, name, forwardToEngine, operation);
  // Copies what the present names hold, so this has to follow the functions and forwarders set
  // above. Replacing a present name later does not change its alias.
  for (const auto& [alias, name] : kAliases) {
    lua_getfield(L, -1, name);
    lua_setfield(L, -2, alias);
  }
  lua_setglobal(L, "_G_Director");
}

}  // namespace vexa::effects
