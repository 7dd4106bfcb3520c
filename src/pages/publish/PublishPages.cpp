#include "pages/publish/PublishPages.h"

#include "pages/publish/LocationSelectPage.h"
#include "pages/publish/PublishConfirmPage.h"
#include "pages/publish/PublishHintDialogPage.h"
#include "pages/publish/PublishTabPage.h"
#include "pages/util/PreloadRequire.h"

namespace vexa {

void registerPublishPages(Registry& registry) {
  PageFiles(registry, "publish")
      .add<publish::PublishTabPage>("PublishTabPage.lua")
      .add<publish::PublishConfirmPage>("PublishCommitPage.lua")
      .add<publish::LocationSelectPage>("LocationSelectPage.lua")
      .add<publish::PublishHintDialogPage>("PublishHintDialogPage.lua");
}

}  // namespace vexa
