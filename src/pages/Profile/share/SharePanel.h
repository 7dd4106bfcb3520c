#pragma once

#include "pages/util/BaseEntryFile.h"
#include "pages/view/BottomSheet.h"

namespace vexa::profile {

// One target of the share panel: an icon over a title.
class ShareItem : public BaseView {
 public:
  void autoInit(std::string_view title, std::string_view picture, Action onClick);
};

// The sheet that saves the avatar under "share_param" to the album, or hands it to WeChat or QQ. After a
// share it stays until the host reports the result.
class SharePanel : public BaseEntryFile {
 public:
  void autoInit();

 private:
  enum class Media { Picture, Video };

  Ref<View> targets();
  void showAnimation();
  void dismissAnimation();

  // A title that is none of that medium's does nothing.
  void handleShareAction(std::string_view title) { handle(title, Media::Picture); }
  void handleShareVideo(std::string_view title) { handle(title, Media::Video); }
  void handle(std::string_view title, Media media);
  void save(Media media);
  void shareEnded(const Value& result);

  Map shareParam_;
  Ref<BottomSheet> sheet_;
};

}  // namespace vexa::profile
