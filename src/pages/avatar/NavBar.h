#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::avatar {

// The editor's title bar, with the re-shoot button at its right.
class NavBar : public BaseView {
 public:
  // The status bar's inset included.
  double height = 0;

  void autoInit(Action onReshoot);
};

}  // namespace vexa::avatar
