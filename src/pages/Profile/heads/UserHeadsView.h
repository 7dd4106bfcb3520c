#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa {
class ScrollIndicator;
}

namespace vexa::profile {

// The pager at the top of a profile, with a page for each avatar.
class UserHeadsView : public BaseView {
 public:
  // Hears of the avatar on display; without any, of an empty one.
  using HeadChange = std::function<void(const AvatarItemInfo&)>;

  void autoInit(bool isSelf, HeadChange headChangeBlock);

  // Leaves out the avatars of an unknown status, and returns to the first page. A like changes its item.
  void fillData(std::vector<Ref<AvatarItemInfo>> avatars, int64_t videoLeftTimes);
  // Shows the speak hint on the page on display.
  void showTips();

 private:
  void pageChanged(size_t page);
  void openPhotoBrowser(const AvatarItemInfo& tapped);

  bool isSelf_ = false;
  HeadChange headChangeBlock_;
  std::vector<Ref<AvatarItemInfo>> dataSource_;
  int64_t videoLeftTimes_ = 0;
  Ref<ListView> pager_;
  Ref<ScrollIndicator> indicator_;
};

}  // namespace vexa::profile
