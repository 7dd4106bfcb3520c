#pragma once

#include "pages/util/BaseEntryFile.h"
#include "pages/widget/ChangeSexWidget.h"

namespace vexa::login {

// The dialog in which the profile form has the sex confirmed.
class ChangeSexPage : public BaseEntryFile {
 public:
  void autoInit() { window().addView(make<ChangeSexWidget>()); }
};

}  // namespace vexa::login
