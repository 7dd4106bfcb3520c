#pragma once

#include "desktop/app/App.h"

namespace vexa::desktop {

// To be called before any use of Qt Multimedia.
void chooseMediaBackend();

// Real video and sound; each clip is fetched whole. Qt Multimedia's backend is slow to load, so that happens
// at the first clip, and no clip starts before `begin`: the app's first frame need not wait for it.
class SystemMedia {
 public:
  // For an app that does not outlive this object.
  App::MediaOpener opener() { return std::bind_front(&SystemMedia::open, this); }
  void begin();

 private:
  Ref<MediaPlayer> open(App& app, const std::string& address, DesktopGraphics::MediaListener listener);

  bool begun_ = false;
  std::vector<Action> waiting_;
};

}  // namespace vexa::desktop
