/*
 * Serves the pages' requests for text, pictures, clips and media. Pictures pass through a cache
 * and a list of waiting callbacks, so that simultaneous requests for one picture at one size share
 * a single fetch.
 */
#include "desktop/graphics/DesktopGraphics.h"

#include <fmt/format.h>

#include "desktop/graphics/Bitmap.h"
#include "desktop/graphics/ShapedText.h"
#include "desktop/graphics/SvgClip.h"

namespace vexa::desktop {

DesktopGraphics::DesktopGraphics(Sources& sources, MediaOpener openMedia)
    : sources_(sources), openMedia_(std::move(openMedia)), typefaces_(std::make_unique<Typefaces>()) {}

// Defined here because the header only declares `Typefaces`, which must be complete to be deleted.
DesktopGraphics::~DesktopGraphics() = default;

Ref<const TextLayout> DesktopGraphics::layOut(const RichText& text, const TextStyle& style, double maxWidth) {
  return std::make_shared<ShapedText>(*typefaces_, text, style, maxWidth);
}

void DesktopGraphics::loadPicture(const std::string& address, Size shown,
                                  std::function<void(Ref<const Picture>)> done) {
  const QSizeF pixels(std::round(shown.width * pixelRatio_), std::round(shown.height * pixelRatio_));
  const auto key = fmt::format("{}x{} {}", pixels.width(), pixels.height(), address);
  if (const auto* picture = pictures_[key]) return done(*picture);

  auto& waiting = awaited_[key];
  waiting.push_back(std::move(done));
  // Only the first request starts a fetch; later ones wait for its result.
  if (waiting.size() > 1) return;
  sources_.fetchPicture(address, pixels, [this, key](const Ref<const Bitmap>& bitmap) {
    // The cache may drop a large picture at once, so the callbacks get `bitmap` itself. A failure
    // is not cached, and a later request tries again.
    if (bitmap) pictures_.insert(key, new Ref<const Picture>(bitmap), bitmap->image().sizeInBytes());
    // Taken out first, so that a callback may ask for the same key again.
    const auto served = awaited_.extract(key);
    for (const auto& each : served.mapped()) each(bitmap);
  });
}

void DesktopGraphics::loadClip(const std::string& address, std::function<void(Ref<const VectorClip>)> done) {
  sources_.fetch(address, ".svg", [done](const QByteArray& bytes) { done(SvgClip::parse(bytes)); });
}

Ref<MediaPlayer> DesktopGraphics::openMedia(const std::string& address, MediaListener listener) {
  return openMedia_(address, std::move(listener));
}

}  // namespace vexa::desktop
