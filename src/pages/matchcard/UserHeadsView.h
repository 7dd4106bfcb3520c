#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa {
class ScrollIndicator;
}

namespace vexa::matchcard {

// The pager at the top of the card, with a page for each avatar that is ready, and the close control.
class UserHeadsView : public BaseView {
 public:
  void autoInit();
  void fillData(std::vector<AvatarItemInfo> avatars, std::string profileGoto);

 private:
  void pageChanged(size_t page);

  std::vector<AvatarItemInfo> dataSource_;
  std::string profileGoto_;
  Ref<ListView> pager_;
  Ref<ScrollIndicator> indicator_;
};

}  // namespace vexa::matchcard
