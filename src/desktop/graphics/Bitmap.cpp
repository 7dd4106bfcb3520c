/*
 * Turns decoded images into pixels in a format that can be copied straight to the screen. Still
 * pictures are shrunk once when loaded and, if still too large, once more when shown; video frames
 * are only converted.
 */
#include "desktop/graphics/Bitmap.h"

#include <QBuffer>
#include <QImageReader>

namespace vexa::desktop {
namespace {

constexpr double kPixelsPerPoint = 3;
constexpr int kLongestSide = 4096;

Size naturalSize(const QImage& image) {
  return {image.width() / kPixelsPerPoint, image.height() / kPixelsPerPoint};
}

QImage readyToCopy(const QImage& image) {
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

QImage shrunkToCover(const QImage& image, QSizeF pixels) {
  const double covering = std::max(pixels.width() / image.width(), pixels.height() / image.height());
  const double allowed = std::min(1.0, double{kLongestSide} / std::max(image.width(), image.height()));
  // 3000 by 2000 pixels shown in 300 by 300 give max(0.1, 0.15), so 450 by 300. An empty size
  // leaves only the limit on the longest side.
  const double scale = covering > 0 ? std::min(covering, allowed) : allowed;
  // Taking off 0.01 stops a rounding error such as 300.0000001 from becoming 301.
  const auto scaled = [&](int length) { return std::max(1, qCeil(length * scale - 0.01)); };
  return image.scaled(scaled(image.width()), scaled(image.height()), Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

}  // namespace

Bitmap::Bitmap(const QImage& frame) : image_(readyToCopy(frame)), size_(naturalSize(frame)) {}

Ref<const Bitmap> Bitmap::decode(QByteArray bytes, QSizeF pixels) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  // An SVG file can name other files to show.
  if (bytes.isEmpty() || reader.format().startsWith("svg")) return nullptr;
  reader.setAutoTransform(true);
  return still(reader.read(), pixels);
}

Ref<const Bitmap> Bitmap::still(const QImage& image, QSizeF pixels) {
  if (image.isNull()) return nullptr;
  const auto bitmap = std::make_shared<Bitmap>(shrunkToCover(readyToCopy(image), pixels));
  // The size before shrinking, so that layout does not depend on `pixels`.
  bitmap->size_ = naturalSize(image);
  bitmap->lasting_ = true;
  return bitmap;
}

const QImage& Bitmap::imageFor(QSize pixels) const {
  const auto excess = image_.size() - pixels;
  if (!lasting_ || pixels.isEmpty() || std::min(excess.width(), excess.height()) <= 1) return image_;
  // Only one size is kept: asking for another replaces the image that earlier references point to.
  if (shrunk_.size() != pixels)
    shrunk_ = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return shrunk_;
}

}  // namespace vexa::desktop
