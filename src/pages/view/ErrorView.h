#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// The network-error placeholder: a centred column, which in the Profile package lies on a full grey page. It
// has no handler; the page puts its retry on `contentView`.
class ErrorView : public BaseView {
 public:
  Ref<ImageView> imageView;
  Ref<Label> titleLabel;
  Ref<Label> btn;

  // Only in the full page: the column, and a bar with a back button that is gone until the page shows it.
  Ref<View> wView;
  Ref<View> topView;
  Ref<View> backBtn;

  void autoInit();

 private:
  Ref<View> column(double pictureSize);
  Ref<View> backBar();
};

}  // namespace vexa
