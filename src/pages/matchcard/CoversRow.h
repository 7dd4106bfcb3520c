#pragma once

#include "pages/model/FeedInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::matchcard {

// The covers of the user's first three posts, as one rounded strip; a placeholder when there are none.
class CoversRow : public BaseView {
 public:
  void autoInit();
  void fillData(const std::vector<FeedInfo>& posts);

 private:
  Ref<View> cover(const FeedInfo& post, size_t index, size_t count) const;
};

}  // namespace vexa::matchcard
