#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa {
class BottomSheet;
}

namespace vexa::profile {

// The sheet in which the user picks the avatar that is to talk. It stays open after a choice.
class AvatarSelectPanel : public BaseView {
 public:
  using Choice = std::function<void(const AvatarItemInfo&)>;

  void autoInit();
  void bindData(std::vector<AvatarItemInfo> avatars, Choice onChoice);
  void showAnimation();
  void dismissAnimation();
  void selectImage(AvatarItemInfo item);

 private:
  Ref<ListView> grid();

  std::vector<AvatarItemInfo> avatars_;
  Choice onChoice_;
  Ref<BottomSheet> sheet_;
  Ref<ListView> list_;
};

}  // namespace vexa::profile
