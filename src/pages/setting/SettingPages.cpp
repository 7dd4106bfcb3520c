#include "pages/setting/SettingPages.h"

#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerSettingPages(Registry& registry) {
  PageFiles files(registry, "setting");
}

}  // namespace vexa
