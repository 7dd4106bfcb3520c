#pragma once

#include "desktop/screens/PictureChooser.h"

// Stand in for the host's album and camera. Each crops a photo into the media folder and closes, handing on
// its path as "cropOriginPath" and "cropSourcePath": to the page that the parameter "goto" names, or without
// one in the event "event_media_confirm".
namespace vexa::desktop {

class PhotoAlbum : public Bindable {
 public:
  explicit PhotoAlbum(Window& window);
  void build();

 private:
  Window& window_;
  Ref<PictureChooser> chooser_;
};

// Its viewfinder looks at one sample scene after another.
class PhotoCamera : public Bindable {
 public:
  explicit PhotoCamera(Window& window);
  void build();

 private:
  Ref<View> controls();
  void nextScene();

  Window& window_;
  Ref<PictureChooser> chooser_;
  Ref<ImageView> viewfinder_;
  int scene_ = 0;
};

}  // namespace vexa::desktop
