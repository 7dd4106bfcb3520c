#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::profile {

// The chat card at the bottom of another user's profile. Its owner gives it a tap handler.
class ProfileBottomButton : public BaseView {
 public:
  void autoInit();

  // The room that it takes at the bottom of the screen.
  static double top(const PageContext& context);
};

}  // namespace vexa::profile
