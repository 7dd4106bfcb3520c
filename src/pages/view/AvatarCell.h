#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa {

// One avatar in a list to choose from: a square picture, veiled while it is being made or is locked, and
// ringed and marked while it is the selected one.
class AvatarCell : public BaseView {
 public:
  void autoInit(double side);
  void fillData(const AvatarItemInfo& item);

 private:
  Ref<View> veil();

  Ref<ImageView> picture_;
  Ref<View> veil_;
  Ref<ImageView> stateIcon_;
  Ref<Label> stateLabel_;
  Ref<View> selection_;
};

}  // namespace vexa
