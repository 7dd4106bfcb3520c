#include "pages/login/LoginPages.h"

#include "pages/login/biz/modify/ModifySignPage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerLoginPages(Registry& registry) {
  PageFiles files(registry, "login");
  files.add<login::ModifySignPage>("ModifySignPage.lua");
}

}  // namespace vexa
