#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// The card that leads to the host's photo-to-film maker. It is made for a dark ground.
class PhotoSlicesView : public BaseView {
 public:
  void autoInit();

 private:
  void openMaker();
};

}  // namespace vexa
