#include "desktop/app/PackagedArt.h"

#include <filesystem>

#include "localapi/art/Drawing.h"
#include "localapi/content/icons/Icon.h"

namespace vexa::desktop {

QByteArray drawPackagedFile(const std::string& name) {
  const auto* icon = localapi::findIcon(std::filesystem::path(name).stem().string());
  return icon ? QByteArray::fromStdString(localapi::encode(localapi::paintIcon(*icon), "png")) : QByteArray();
}

}  // namespace vexa::desktop
