#pragma once

#include "pages/publish/PublishConfirmMainView.h"
#include "pages/publish/PublishConfirmPresenter.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::publish {

// The composer. The host's picker opens it with "cropOriginPath", the file to upload, and "cropSourcePath",
// the one to show meanwhile; "source" says where they came from, and "scene" how to stylise.
class PublishConfirmPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  void bindData();
  void initEvent();
  void onMediaConfirm(const Value& payload);
  void onPublishError(const std::string& message);
  // For a new photo, or a retry.
  void doUpload();

  std::string originPath_;
  std::string path_;
  int64_t source_ = 0;
  Ref<PublishConfirmMainView> mainView_;
  Ref<PublishConfirmPresenter> presenter_;
};

}  // namespace vexa::publish
