#pragma once

#include <QImage>

#include "host/ui/Graphics.h"

namespace vexa::desktop {

// Pixels that are ready to be copied to the screen.
class Bitmap : public Picture {
 public:
  // A frame of a video. It shows only once, so it is never worth scaling well.
  explicit Bitmap(const QImage& frame);
  // Reads a picture file and shrinks it until it just covers `pixels`, unless that is empty. Null when the
  // bytes are no picture. May be called on any thread.
  static Ref<const Bitmap> decode(QByteArray bytes, QSizeF pixels);
  // The same for a picture that is at hand.
  static Ref<const Bitmap> still(const QImage& image, QSizeF pixels);

  // A picture file has three pixels to the point.
  Size size() const override { return size_; }
  const QImage& image() const { return image_; }
  // The image, or a smoothly shrunk copy where it is larger than `pixels`.
  const QImage& imageFor(QSize pixels) const;

 private:
  QImage image_;
  Size size_;
  bool lasting_ = false;
  mutable QImage shrunk_;
};

}  // namespace vexa::desktop
