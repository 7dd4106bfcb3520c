#include "scripting/effect_scripting/binding/Binding.h"

#include "scripting/effect_scripting/binding/EventThread.h"
#include "scripting/effect_scripting/binding/Objects.h"

namespace vexa::effects {
namespace {

constexpr const char* kEngineKey = "effects.engine";

constexpr std::array kManagerGetters = {"GetAnimationManager", "GetBrushManager",   "GetCanvasBase",
                                        "GetConVarSystem",     "GetDressupManager", "GetEditorModelManager",
                                        "GetFxManager",        "GetGestureManager", "GetLightManager",
                                        "GetMaterialManager",  "GetModelManager",   "GetPhysicalManager",
                                        "GetRenderer",         "GetTextureManager", "GetUserMaterialManager"};

int getManager(lua_State* L) {
  const auto name = read<std::string>(L, lua_upvalueindex(1));
  return answer(L, read<Shared<Engine>>(L, 1)->manager(name));
}

template <auto kSetting>
int getSetting(lua_State* L) {
  return answer(L, read<Shared<Engine>>(L, 1)->settings.*kSetting);
}

void setMutableEntity(Shared<Engine> engine, lua_Integer slot, Nullable<MutableEntity> entity) {
  engine->setMutableEntity(slot, entity);
}

int getPlatform(lua_State* L) {
  return answer(L, static_cast<lua_Integer>(engineOf(L)->settings.platform));
}

int getMilliseconds(lua_State* L) {
  return answer(L, engineOf(L)->milliseconds());
}

int warn(lua_State* L) {
  engineOf(L)->settings.warn(read<std::string>(L, 1));
  return 0;
}

void bindInstance(lua_State* L) {
  defineClass<Engine>(L, "Engine",
                      {{"Tick", EventThread::sending<bind<&Engine::tick>>},
                       {"Click", EventThread::sending<bind<&Engine::click>>},
                       {"GetDeltaTime", bind<&Engine::frameSeconds>},
                       {"CreateWorld", bind<&Engine::createWorld>},
                       {"DeleteWorld", bind<&Engine::deleteWorld>},
                       {"GetMutableEntity", bind<&Engine::mutableEntity>},
                       {"SetMutableEntity", bind<setMutableEntity>},
                       {"GetEventDispatcher", bind<&Engine::dispatcher>},
                       {"GetCurrentViewport", bind<&Engine::viewport>},
                       {"GetPlatformWindow", bind<&Engine::window>},
                       {"GetUIManager", bind<&Engine::uiManager>},
                       {"Get2DPhysicalManager", bind<&Engine::physics2DManager>},
                       {"GetTag", bind<&Engine::tag>},
                       {"SetTag", set<&Engine::tag>},
                       {"IsLogEnabled", bind<&Engine::logging>},
                       {"SetLogEnable", set<&Engine::logging>},
                       {"IsDebugInfoShown", bind<&Engine::showsDebugInfo>},
                       {"ShowDebugInfo", set<&Engine::showsDebugInfo>},
                       {"GetBaseDir", getSetting<&EngineSettings::basePath>},
                       {"GetLibraryDir", getSetting<&EngineSettings::libraryPath>},
                       {"GetVersion", [](lua_State* L) { return answer<std::string>(L, Engine::kVersion); }},
                       {"GetVersionNum", [](lua_State* L) { return answer(L, Engine::kVersionNumber); }}});
  pushPath(L, {"engine", "Engine"});
  for (const char* getter : kManagerGetters) setClosure(L, getter, getManager, getter);

  defineClass<Manager>(L, "Manager");
  defineClass<UiManager>(L, "UIManager", {}, "Manager");
  defineClass<Physics2DManager>(L, "Physics2DManager",
                                {{"CreateScene", bind<&Physics2DManager::createScene>}}, "Manager");
  defineClass<PlatformWindow>(L, "PlatformWindow");
}

// The classes that have no instances, and the free functions.
void bindFacilities(lua_State* L) {
  pushGlobalTable(L, "engine");
  setFunctions(L, {{"GetMilliseconds", getMilliseconds}, {"Warning", warn}});
  for (const char* name : {"DeviceInfo", "FrameScheduler", "FileUtility", "Utility"}) {
    lua_newtable(L);
    lua_setfield(L, -2, name);
  }
  lua_getfield(L, -1, "DeviceInfo");
  setFunctions(L, {{"GetPlatform", getPlatform}});

  pushGlobalTable(L, "binding");
  setFunctions(L, {{"cast", cast}});
}

}  // namespace

void bindEngine(lua_State* L, const Shared<Engine>& engine) {
  for (const auto area : {openObjects, bindInstance, bindFacilities, bindEvents, bindScene, bindViews,
                          bindAudio, bindEffects}) {
    const lua::StackGuard guard(L);
    area(L);
  }
  push(L, engine);
  lua_setfield(L, LUA_REGISTRYINDEX, kEngineKey);
  push(L, engine);
  lua_setglobal(L, "g_pXEngine");
  push(L, engine->uiManager);
  lua_setglobal(L, "g_pXUIManager");
}

Shared<Engine> engineOf(lua_State* L) {
  const lua::StackGuard guard(L);
  lua_getfield(L, LUA_REGISTRYINDEX, kEngineKey);
  return read<Shared<Engine>>(L, lua_gettop(L));
}

}  // namespace vexa::effects
