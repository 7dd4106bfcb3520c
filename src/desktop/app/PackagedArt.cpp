/*
 * Draws packaged art by file name, looking it up by the stem alone: "icons/heart.png" finds
 * "heart". An unknown icon gives a null image, and a name that ends in neither .svg nor .svga
 * gives empty bytes.
 */
#include "desktop/app/PackagedArt.h"

#include <filesystem>

#include "localapi/content/Animations.h"
#include "localapi/content/icons/Icon.h"

namespace vexa::desktop {
namespace {

std::string stemOf(const std::string& name) {
  return std::filesystem::path(name).stem().string();
}

QImage drawPicture(const std::string& name) {
  const auto* icon = localapi::findIcon(stemOf(name));
  return icon ? localapi::paintIcon(*icon) : QImage();
}

QByteArray drawAnimation(const std::string& name) {
  const bool isAnimation = name.ends_with(".svg") || name.ends_with(".svga");
  return isAnimation ? QByteArray::fromStdString(localapi::animation(stemOf(name))) : QByteArray();
}

}  // namespace

Sources::Artist packagedArt() {
  return {drawPicture, drawAnimation};
}

}  // namespace vexa::desktop
