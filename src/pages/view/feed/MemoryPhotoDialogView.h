#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// Asks whether the profile's feed is to stop recommending memories for three days.
class MemoryPhotoDialogView : public BaseView {
 public:
  void autoInit();
  void show();
  void dismiss();
  // Tells the server, and the other pages once it has agreed.
  void requestData();

 private:
  void closeTapped();
};

}  // namespace vexa
