#pragma once

#include "pages/model/FeedInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::profile {

// A post's cover in the profile's list.
class ProfileFeedCell : public BaseView {
 public:
  void autoInit();
  void fillData(const FeedInfo::Source& post);

  // A cover is square, portrait or landscape, whatever its exact ratio of width to height.
  static double coverHeight(const PageContext& context, double ratio);

 private:
  Ref<ImageView> cover_;
};

}  // namespace vexa::profile
