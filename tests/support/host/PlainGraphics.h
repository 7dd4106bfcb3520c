#pragma once

#include "host/runtime/Clock.h"
#include "host/ui/Graphics.h"

namespace vexa::test {

// Graphics without fonts or files. An ASCII character is half its font size wide and any other a whole one;
// a picture is 100 x 100, and a clip lasts a second. An address with "missing" in it fails to load, and a
// video with "slow" in it stalls from 0.25 to 0.5 seconds.
class PlainGraphics : public Graphics {
 public:
  explicit PlainGraphics(Clock& clock) : clock_(clock) {}

  int textsShaped = 0;

  Ref<const TextLayout> layOut(const RichText& text, const TextStyle& style, double maxWidth) override;
  void loadPicture(const std::string& address, Size, std::function<void(Ref<const Picture>)> done) override;
  void loadClip(const std::string& address, std::function<void(Ref<const VectorClip>)> done) override;
  Ref<MediaPlayer> openMedia(const std::string& address,
                             std::function<void(MediaPlayer::Event)> listener) override;

 private:
  Clock& clock_;
};

}  // namespace vexa::test
