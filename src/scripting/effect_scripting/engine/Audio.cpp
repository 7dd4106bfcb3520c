#include "scripting/effect_scripting/engine/Audio.h"

#include <algorithm>
#include <cmath>

namespace vexa::effects {

void Audio::advance(double seconds) {
  if (music_ && !playOn(*music_, seconds)) music_.reset();
  for (auto it = effects_.begin(); it != effects_.end();) {
    it = playOn(it->second, seconds) ? std::next(it) : effects_.erase(it);
  }
}

void Audio::seekMusic(double position) {
  if (music_) music_->position = std::max(0.0, position);
}

Audio::EffectId Audio::playEffect(const std::string& file, bool loops, double volume) {
  preloadEffect(file);
  effects_[++lastId_] = {file, loops, volume};
  return lastId_;
}

void Audio::pauseAllEffects() {
  for (auto& [id, sound] : effects_) sound.paused = true;
}

void Audio::resumeAllEffects() {
  for (auto& [id, sound] : effects_) sound.paused = false;
}

std::optional<Audio::Sound> Audio::effect(EffectId id) const {
  const auto found = effects_.find(id);
  return found == effects_.end() ? std::nullopt : std::optional(found->second);
}

void Audio::unloadEffect(const std::string& file) {
  loaded_.erase(file);
  std::erase_if(effects_, [&](const auto& entry) { return entry.second.file == file; });
}

double Audio::durationOf(const std::string& file) const {
  const auto found = durations_.find(file);
  return found == durations_.end() ? 0 : found->second;
}

bool Audio::playOn(Sound& sound, double seconds) const {
  if (sound.paused) return true;
  sound.position += seconds;
  const double duration = durationOf(sound.file);
  if (duration <= 0 || sound.position < duration) return true;
  sound.position = std::fmod(sound.position, duration);
  return sound.loops;
}

void Audio::setMusicPaused(bool paused) {
  if (music_) music_->paused = paused;
}

void Audio::setEffectPaused(EffectId id, bool paused) {
  if (const auto found = effects_.find(id); found != effects_.end()) found->second.paused = paused;
}

}  // namespace vexa::effects
