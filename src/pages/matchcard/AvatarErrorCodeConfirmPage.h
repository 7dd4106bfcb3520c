#pragma once

#include "pages/util/BaseEntryFile.h"

namespace vexa::matchcard {

// Says that a feature needs a real avatar, and offers to shoot one. Only its two buttons close it.
class AvatarConfirmMainView : public BaseView {
 public:
  void autoInit();

 private:
  void upload();
};

// The host opens it when it refuses such a feature.
class AvatarErrorCodeConfirmPage : public BaseEntryFile {
 public:
  void autoInit() { window().addView(make<AvatarConfirmMainView>()); }
};

}  // namespace vexa::matchcard
