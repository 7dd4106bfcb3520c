#pragma once

#include "pages/model/FeedInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::profile {

// The card among the own posts that invites the user to publish one.
class PublishFeedCell : public BaseView {
 public:
  void autoInit();
  void fillData(const FeedInfo::Source& prompt);

  // With the gap above the card.
  static double height(const PageContext& context);

 private:
  Ref<Label> title_;
  Ref<Label> description_;
};

}  // namespace vexa::profile
