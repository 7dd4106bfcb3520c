/*
 * Publishes older names for the engine's managers and classes, and the platform constants. The
 * values are read once, when openLegacyNames runs, and stored under the older names. The director
 * therefore has to be open already, since askEngine depends on it, and `XEWorldController` has to
 * exist to be copied.
 */
#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/effect_scripting/compat/Director.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/effect_scripting/engine/Engine.h"

namespace vexa::effects {
namespace {

using NamePair = std::pair<const char*, const char*>;

// A global and the engine's operation that gives its value.
constexpr NamePair kManagerGlobals[] = {
    {"g_pXWindow", "GetPlatformWindow"},
    {"g_pIX2DPhysicalManager", "Get2DPhysicalManager"},
    {"g_pIXPhysicalManager", "GetPhysicalManager"},
    {"g_pIXGestureManager", "GetGestureManager"},
    {"g_pFxManager", "GetFxManager"},
    {"g_pXAnimationManager", "GetAnimationManager"},
    {"g_pBrushManager", "GetBrushManager"},
    {"g_pXCanvasBase", "GetCanvasBase"},
    {"g_pXConVarSys", "GetConVarSystem"},
    {"g_pDressupManager", "GetDressupManager"},
    {"g_pXLightMgr", "GetLightManager"},
    {"g_pXMaterialMgr", "GetMaterialManager"},
    {"g_pXUserMaterialMgr", "GetUserMaterialManager"},
    {"g_pXModelManager", "GetModelManager"},
    {"g_pXCurrentRenderer", "GetRenderer"},
    {"g_pXTextureManager", "GetTextureManager"},
};

// An older name and the class's own, both in the engine's namespace.
constexpr NamePair kClassAliases[] = {
    {"GestureEventListener", "GestureListener"},
    {"GestureEventListenerV1", "GestureListener"},
    {"DataEventListener", "DataListener"},
    {"EventDispatcher", "Dispatcher"},
    {"Device", "DeviceInfo"},
    {"Scheduler", "FrameScheduler"},
};

// Expects the engine's namespace on top of the stack, and leaves the `App` table above it.
void setPlatformNames(lua_State* L) {
  setInteger(L, "PLATFORM_OS_NONE", static_cast<int>(Platform::None));
  setInteger(L, "PLATFORM_OS_IOS", static_cast<int>(Platform::Ios));
  setInteger(L, "PLATFORM_OS_ANDROID", static_cast<int>(Platform::Android));
  // Uses the `App` table that is there, or makes one.
  luaL_getsubtable(L, -1, "App");
  pushPath(L, {"engine", "DeviceInfo", "GetPlatform"});
  // Asked once; scripts then read the platform as a plain field.
  lua_call(L, 0, 1);
  lua_setfield(L, -2, "Platform");
}

}  // namespace

void openLegacyNames(lua_State* L) {
  for (const auto& [global, getter] : kManagerGlobals) {
    // An engine without one of these operations raises here, which ends the opening.
    askEngine(L, getter);
    lua_setglobal(L, global);
  }
  // This manager already has a global, so its value is copied instead of being asked for.
  lua_getglobal(L, "g_pXUIManager");
  lua_setglobal(L, "g_pIXUIManager");
  pushPath(L, {"binding", "cast"});
  lua_setglobal(L, "engine_cast");

  pushGlobalTable(L, "engine");
  for (const auto& [alias, name] : kClassAliases) {
    // Both names lead to the same class, so a field added to it later shows under either.
    // Assigning another class to one name does not affect the other.
    lua_getfield(L, -1, name);
    lua_setfield(L, -2, alias);
  }
  lua_getglobal(L, "_G_Director");
  lua_setfield(L, -2, "Director");
  lua_getglobal(L, "XEWorldController");
  // `engine.Scene` is the controller class itself, so `engine.Scene:Create()` makes a world
  // controller.
  lua_setfield(L, -2, "Scene");
  setPlatformNames(L);
}

}  // namespace vexa::effects
