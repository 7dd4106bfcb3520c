#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::publish {

// The composer's photo: the local picture under a progress display, until the stylised one covers it.
class PublishMediaView : public BaseView {
 public:
  void autoInit();

  // Shows a file of the media folder; any other path leaves the area empty.
  void appendCover(const std::string& path);
  // Starts the progress display again. It runs by the clock and knows nothing of the server.
  void bindData();
  void onImageResult(const std::string& url);

 private:
  Ref<View> retryContainer();
  Ref<View> progressDisplay();
  void startProgress();

  // The cover, which gives the area its height and stays while the stylised picture loads over it.
  Ref<ImageView> publishImg_;
  Ref<ImageView> stylisedImg_;
  Ref<View> bottomInfo_;
  Ref<View> progressBg_;
  Ref<View> progressForeground_;

  Timer timer_;
  // In percent, and the fill's width at 100.
  int progress_ = 0;
  double progressWidth_ = 0;
};

}  // namespace vexa::publish
