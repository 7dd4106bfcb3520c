#pragma once

#include "host/navigation/Phone.h"

namespace vexa::desktop {

// The status bar and the home indicator. They lie over the view tree and are no part of it. The bar shows no
// time of day, so that a still screen is never painted.
class SystemBars {
 public:
  explicit SystemBars(Phone& phone) : phone_(phone) {}

  // Dark or light, as the top page asks.
  void paint(Canvas& canvas);

 private:
  Phone& phone_;
  Ref<const TextLayout> name_;
  Color ink_;
};

}  // namespace vexa::desktop
