#pragma once

#include "host/services/Audio.h"

namespace vexa::desktop {

class App;

// Voice clips are WAV files in the media folder. They come from the microphone where there is one; else a
// recording is a tone as long as the press. The desktop recognises no speech, so their "text" is empty.
class DeskAudio : public Audio {
 public:
  explicit DeskAudio(App& app) : app_(app) {}

  Ref<AudioObject> makeObject(Scope& page) override;

 private:
  App& app_;
};

// Puts a clip of that tone into the media folder and gives its path, which is empty when that fails.
std::string storeToneClip(App& app, double seconds);

}  // namespace vexa::desktop
