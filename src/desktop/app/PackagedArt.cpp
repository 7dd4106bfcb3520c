#include "desktop/app/PackagedArt.h"

#include <QBuffer>
#include <filesystem>

#include "localapi/content/Animations.h"
#include "localapi/content/icons/Icon.h"

namespace vexa::desktop {

QByteArray drawPackagedFile(const std::string& name) {
  const auto stem = std::filesystem::path(name).stem().string();
  if (name.ends_with(".svg") || name.ends_with(".svga"))
    return QByteArray::fromStdString(localapi::animation(stem));
  const auto* icon = localapi::findIcon(stem);
  if (!icon) return {};

  constexpr int kUncompressed = 100;
  QBuffer file;
  localapi::paintIcon(*icon).save(&file, "png", kUncompressed);
  return file.data();
}

}  // namespace vexa::desktop
