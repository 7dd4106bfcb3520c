#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "scripting/effect_scripting/engine/Object.h"

namespace vexa::effects {

// What is playing, where and how loud: one piece of music and any number of sound effects. It makes no
// sound and opens no file, so a sound ends by itself only when its duration was declared. Times are seconds.
class Audio : public Object {
 public:
  using EffectId = long long;

  struct Sound {
    std::string file;
    bool loops = false;
    double volume = 1;
    bool paused = false;
    double position = 0;
  };

  void declareDuration(const std::string& file, double seconds) { durations_[file] = seconds; }
  void advance(double seconds);

  void playMusic(const std::string& file, bool loops) { music_ = Sound{file, loops}; }
  void stopMusic() { music_.reset(); }
  void pauseMusic() { setMusicPaused(true); }
  void resumeMusic() { setMusicPaused(false); }
  void rewindMusic() { seekMusic(0); }
  void seekMusic(double position);
  bool isMusicPlaying() const { return music_ && !music_->paused; }
  double musicPosition() const { return music_ ? music_->position : 0; }
  double musicDuration() const { return music_ ? durationOf(music_->file) : 0; }

  // An unknown id is ignored.
  EffectId playEffect(const std::string& file, bool loops, double volume);
  void pauseEffect(EffectId id) { setEffectPaused(id, true); }
  void resumeEffect(EffectId id) { setEffectPaused(id, false); }
  void stopEffect(EffectId id) { effects_.erase(id); }
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects() { effects_.clear(); }
  std::optional<Sound> effect(EffectId id) const;

  void preloadEffect(const std::string& file) { loaded_.insert(file); }
  // Also stops the effects that play the file.
  void unloadEffect(const std::string& file);
  bool isEffectLoaded(const std::string& file) const { return loaded_.contains(file); }

  double musicVolume = 1;
  double effectsVolume = 1;

 private:
  double durationOf(const std::string& file) const;
  // False when the sound is over.
  bool playOn(Sound& sound, double seconds) const;
  void setMusicPaused(bool paused);
  void setEffectPaused(EffectId id, bool paused);

  std::map<std::string, double> durations_;
  std::set<std::string> loaded_;
  std::optional<Sound> music_;
  std::map<EffectId, Sound> effects_;
  EffectId lastId_ = 0;
};

}  // namespace vexa::effects
