#include "scripting/effect_scripting/binding/Binding.h"
#include "scripting/effect_scripting/binding/Objects.h"

namespace vexa::effects {

template <>
struct Convert<Audio::Sound> {
  static void push(lua_State* L, const Audio::Sound& sound) {
    effects::push(L, std::tuple(sound.file, sound.loops, sound.volume, sound.paused));
  }
};

namespace {

// There is one audio facility, so scripts call its operations without an object.
template <lua_CFunction kOperation>
int onAudio(lua_State* L) {
  push(L, engineOf(L)->audio);
  lua_insert(L, 1);
  return kOperation(L);
}

template <auto kMember>
constexpr lua_CFunction kPlain = onAudio<bind<kMember>>;

}  // namespace

void bindAudio(lua_State* L) {
  defineClass<Audio>(L, "Audio",
                     {{"DeclareDuration", kPlain<&Audio::declareDuration>},
                      {"PlayBackgroundMusic", kPlain<&Audio::playMusic>},
                      {"StopBackgroundMusic", kPlain<&Audio::stopMusic>},
                      {"PauseBackgroundMusic", kPlain<&Audio::pauseMusic>},
                      {"ResumeBackgroundMusic", kPlain<&Audio::resumeMusic>},
                      {"RewindBackgroundMusic", kPlain<&Audio::rewindMusic>},
                      {"IsBackgroundMusicPlaying", kPlain<&Audio::isMusicPlaying>},
                      {"GetBackgroundMusicCurrentPosition", kPlain<&Audio::musicPosition>},
                      {"SetBackgroundMusicCurrentPosition", kPlain<&Audio::seekMusic>},
                      {"GetBackgroundMusicDuration", kPlain<&Audio::musicDuration>},
                      {"GetBackgroundMusicVolume", kPlain<&Audio::musicVolume>},
                      {"SetBackgroundMusicVolume", onAudio<set<&Audio::musicVolume>>},
                      {"GetEffectsVolume", kPlain<&Audio::effectsVolume>},
                      {"SetEffectsVolume", onAudio<set<&Audio::effectsVolume>>},
                      {"PlayEffect", kPlain<&Audio::playEffect>},
                      {"PauseEffect", kPlain<&Audio::pauseEffect>},
                      {"ResumeEffect", kPlain<&Audio::resumeEffect>},
                      {"StopEffect", kPlain<&Audio::stopEffect>},
                      {"PauseAllEffects", kPlain<&Audio::pauseAllEffects>},
                      {"ResumeAllEffects", kPlain<&Audio::resumeAllEffects>},
                      {"StopAllEffects", kPlain<&Audio::stopAllEffects>},
                      {"GetEffect", kPlain<&Audio::effect>},
                      {"PreloadEffect", kPlain<&Audio::preloadEffect>},
                      {"UnloadEffect", kPlain<&Audio::unloadEffect>},
                      {"IsEffectLoaded", kPlain<&Audio::isEffectLoaded>}});
}

}  // namespace vexa::effects
