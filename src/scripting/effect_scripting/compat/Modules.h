#pragma once

#include <lua.hpp>

// The support modules that keep scripts for the engine's older interface working. They reach the engine as
// a script would, through its binding, and so they see the patches that scripts make.
namespace vexa::effects {

// `XLuaClass` and its two forms in the engine's namespace.
void openClassMakers(lua_State* L);
// `_G_Director` with its stack of world controllers.
void openDirector(lua_State* L);
// `XEWorldController`.
void openWorldController(lua_State* L);
// Older names of the engine's classes and managers, and the platform constants.
void openLegacyNames(lua_State* L);
// `engineui.GestureManager`.
void openGestures(lua_State* L);
// `audio.AudioEngine`.
void openAudioFacade(lua_State* L);
// Additions to the engine's classes, and wrappers of their operations.
void openPatches(lua_State* L);
// Field access by name, and `XEMultipleInheritanceRegister`.
void openBindingAids(lua_State* L);

}  // namespace vexa::effects
