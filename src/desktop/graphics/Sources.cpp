/*
 * Loads bytes and pictures without blocking the caller: web addresses go to the network, the rest
 * to a background task. A file that is found wins over the artist, who draws only packaged names.
 * Pictures are decoded or drawn in the background as well, and failures travel on as empty bytes.
 */
#include "desktop/graphics/Sources.h"

#include "desktop/graphics/Bitmap.h"
#include "desktop/services/AppFiles.h"
#include "desktop/services/Background.h"
#include "desktop/services/Disk.h"
#include "desktop/services/Network.h"
#include "host/services/Url.h"

namespace vexa::desktop {
namespace {

// Empty for an address that names no packaged file.
std::string packagedName(std::string_view address, std::string_view usualExtension) {
  if (address.starts_with(kAssetScheme)) address.remove_prefix(kAssetScheme.size());
  if (address.empty() || address.find('/') != std::string_view::npos) return {};
  // With ".png" as the usual extension, "star" becomes "star.png", while "star.svg" stays.
  return std::string(address).append(address.find('.') == std::string_view::npos ? usualExtension : "");
}

}  // namespace

void Sources::fetch(const std::string& address, std::string_view usualExtension,
                    std::function<void(const QByteArray&)> done) {
  if (isWebUrl(address)) {
    return network_.send({.url = QUrl(QString::fromStdString(address))}, [done](const auto& response) {
      done(response && response->ok() ? response->body : QByteArray());
    });
  }

  const auto name = packagedName(address, usualExtension);
  const auto file = files_.find(name.empty() ? address : std::string(kAssetScheme) + name);
  // The lookup is done before the task starts, and the task holds copies, so it does not touch
  // this object.
  background_.run(
      [file, name, draw = artist_.animation] {
        if (file) return QByteArray::fromStdString(readFile(*file).value_or(""));
        return name.empty() ? QByteArray() : draw(name);
      },
      std::move(done));
}

void Sources::fetchPicture(const std::string& address, QSizeF pixels,
                           std::function<void(Ref<const Bitmap>)> done) {
  const auto name = packagedName(address, ".png");
  // Drawn pictures skip fetch, as they are images already and need no decoding.
  if (!name.empty() && !files_.find(std::string(kAssetScheme) + name)) {
    return background_.run([=, draw = artist_.picture] { return Bitmap::still(draw(name), pixels); }, done);
  }
  // The background is captured by reference and must outlive the request.
  fetch(address, ".png", [&background = background_, pixels, done](const QByteArray& bytes) {
    background.run([bytes, pixels] { return Bitmap::decode(bytes, pixels); }, done);
  });
}

}  // namespace vexa::desktop
