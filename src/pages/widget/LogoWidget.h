#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// The app's logo, centred horizontally. The earlier sign-up flow spells it in two letters.
class LogoWidget : public BaseView {
 public:
  // The logo, or the first of its letters.
  Ref<ImageView> y;

  void autoInit();
};

}  // namespace vexa
