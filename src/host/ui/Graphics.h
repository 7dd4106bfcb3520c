#pragma once

#include <string>

#include "host/ui/Text.h"

// What a host implements to put the view tree on a screen. Callbacks run on the pages' thread.
namespace vexa {

// A decoded picture or a frame of a video.
class Picture {
 public:
  virtual ~Picture() = default;
  // Its natural size, however it was scaled for showing.
  virtual Size size() const = 0;
};

class VectorClip {
 public:
  virtual ~VectorClip() = default;
  virtual double duration() const = 0;
};

// Plays one clip, with its sound. Destroying it stops it.
class MediaPlayer {
 public:
  enum class Event { Started, Frame, Stalled, Ended, Failed };

  virtual ~MediaPlayer() = default;
  // From where it paused; from the start after `stop` or the end.
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  virtual void setMuted(bool muted) = 0;
  // Null before the first frame.
  virtual Ref<const Picture> frame() const = 0;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual Ref<const TextLayout> layOut(const RichText& text, const TextStyle& style, double maxWidth) = 0;

  // An address is http(s), a file in the app's own folder, or a packaged asset ("assets://name", or a bare
  // name). `done` gets null on failure, and runs inside the call when the result is at hand.
  //
  // `shown` is the size that the picture has to cover, or empty for its natural size.
  virtual void loadPicture(const std::string& address, Size shown,
                           std::function<void(Ref<const Picture>)> done) = 0;
  virtual void loadClip(const std::string& address, std::function<void(Ref<const VectorClip>)> done) = 0;
  // The listener never runs inside a call to the player, and may destroy it.
  virtual Ref<MediaPlayer> openMedia(const std::string& address,
                                     std::function<void(MediaPlayer::Event)> listener) = 0;
};

// One frame's drawing, back to front, in points.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void translate(Point by) = 0;
  virtual void scale(double x, double y) = 0;
  virtual void rotate(double degrees) = 0;
  virtual void multiplyAlpha(double alpha) = 0;
  virtual void clip(const Rect& rect, const Corners& corners) = 0;

  virtual void fill(const Rect& rect, const Corners& corners, Color color) = 0;
  virtual void fill(const Rect& rect, const Corners& corners, const Gradient& gradient) = 0;
  // The line lies inside the shape.
  virtual void stroke(const Rect& rect, const Corners& corners, double width, Color color) = 0;
  virtual void dropShadow(const Rect& rect, const Corners& corners, const Shadow& shadow) = 0;
  virtual void drawText(const Ref<const TextLayout>& text, Point origin) = 0;
  // Stretches the picture over `target`, and shows the part of it inside the rounded `window`.
  virtual void drawPicture(const Ref<const Picture>& picture, const Rect& target, const Rect& window,
                           const Corners& corners) = 0;
  virtual void drawClip(const Ref<const VectorClip>& clip, double time, const Rect& target) = 0;
};

}  // namespace vexa
