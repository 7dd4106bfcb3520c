#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::profile {

// The heart at the bottom right of an avatar, and on the own profile the number of likes above it. A tap
// changes the item at once; the server's answer is not read.
class AvatarLikeView : public BaseView {
 public:
  void autoInit(bool isSelf);
  void fillData(Ref<AvatarItemInfo> item);

 private:
  void doAvatarLike();
  void showHeart();
  void showCount();

  bool isSelf_ = false;
  Ref<AvatarItemInfo> data_;
  Ref<ImageView> heart_;
  Ref<VectorPlayer> player_;
  Ref<Label> count_;
};

}  // namespace vexa::profile
