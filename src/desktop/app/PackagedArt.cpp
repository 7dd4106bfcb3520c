#include "desktop/app/PackagedArt.h"

#include <filesystem>

#include "localapi/art/Drawing.h"
#include "localapi/content/Animations.h"
#include "localapi/content/icons/Icon.h"

namespace vexa::desktop {

QByteArray drawPackagedFile(const std::string& name) {
  const auto stem = std::filesystem::path(name).stem().string();
  if (name.ends_with(".svg") || name.ends_with(".svga"))
    return QByteArray::fromStdString(localapi::animation(stem));
  const auto* icon = localapi::findIcon(stem);
  return icon ? QByteArray::fromStdString(localapi::encode(localapi::paintIcon(*icon), "png")) : QByteArray();
}

}  // namespace vexa::desktop
