/*
 * Fills the global `audio.AudioEngine` with functions that call operations of `engine.Audio`. Each
 * forwarder carries the engine's spelling of its name as an upvalue, and callAudio looks the
 * operation up at every call, so a replaced operation is found. The first argument is dropped as
 * the facade, so scripts have to call with a colon.
 */
#include "scripting/effect_scripting/bridge/Calls.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/lua/Ascii.h"
#include "scripting/lua/Stack.h"

namespace vexa::effects {
namespace {

// The engine's operations have the same names with an upper-case first letter.
constexpr const char* kForwarded[] = {
    "getBackgroundMusicCurrentPosition",
    "SetBackgroundMusicCurrentPosition",
    "getBackgroundMusicDuration",
    "playBackgroundMusic",
    "stopBackgroundMusic",
    "pauseBackgroundMusic",
    "resumeBackgroundMusic",
    "rewindBackgroundMusic",
    "isBackgroundMusicPlaying",
    "getBackgroundMusicVolume",
    "setBackgroundMusicVolume",
    "getEffectsVolume",
    "setEffectsVolume",
    "pauseEffect",
    "pauseAllEffects",
    "resumeEffect",
    "resumeAllEffects",
    "stopEffect",
    "stopAllEffects",
    "preloadEffect",
    "unloadEffect",
};

// The facade itself is not handed on.
int callAudio(lua_State* L, const char* operation) {
  pushPath(L, {"engine", "Audio", operation});
  return callWithArguments(L, 2);
}

int forward(lua_State* L) {
  return callAudio(L, lua::upvalueText(L, 1));
}

// The engine knows no pitch and no pan.
int playEffect(lua_State* L) {
  constexpr int kPitch = 4, kVolume = 6;
  // Pads missing arguments with nil, so that the volume can be read at its fixed place.
  lua_settop(L, kVolume);
  // Zero is true in Lua, so a volume of 0 is kept; only nil and false become 1.
  if (!lua_toboolean(L, kVolume)) lua_pushinteger(L, 1);
  // The volume moves into the pitch's slot: ("a", false, 1, 0, 0.5) after the facade reaches the
  // engine as ("a", false, 0.5).
  lua_replace(L, kPitch);
  lua_settop(L, kPitch);
  return callAudio(L, "PlayEffect");
}

int getInstance(lua_State* L) {
  pushPath(L, {"audio", "AudioEngine"});
  return 1;
}

}  // namespace

void openAudioFacade(lua_State* L) {
  pushGlobalTable(L, "audio");
  luaL_getsubtable(L, -1, "AudioEngine");
  for (const char* name : kForwarded) setClosure(L, name, forward, ascii::capitalized(name));
  setFunctions(
      L, {{"getInstance", getInstance}, {"playEffect", playEffect}, {"preloadBackgroundMusic", doNothing}});
}

}  // namespace vexa::effects
