#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::login {

// Sample avatars that run past in an endless strip, which fades into the page at both ends.
class HeadAnimationView : public BaseView {
 public:
  void autoInit();
  // Replaces the samples and sets them moving.
  void fillData(std::vector<std::string> list);

 private:
  struct Head {
    Ref<ImageView> view;
    double left = 0;
  };

  double width() const;
  void startAnimation();
  void step();

  Ref<View> track_;
  std::vector<Head> heads_;
  double rightmost_ = 0;
  Timer animation_;
};

}  // namespace vexa::login
