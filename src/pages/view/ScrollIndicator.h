#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// The thin white bar at the bottom centre of an avatar pager: a track, and a thumb as wide as one page's
// share of it. Positions count from 1, and one that is no page's is ignored.
class ScrollIndicator : public BaseView {
 public:
  Ref<View> thumb;

  void autoInit(double trackWidth);

  // A count below 1 is ignored.
  void resetSection(size_t count, size_t position, bool animated);
  void resetPosition(size_t position, bool animated);

 private:
  size_t count_ = 1;
};

}  // namespace vexa
