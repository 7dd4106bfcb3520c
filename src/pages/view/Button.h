#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// An image button of a fixed size, with an optional selected image and an optional red dot.
class Button : public BaseView {
 public:
  Ref<ImageView> imageView;
  // Made on first use, and of that size from then on.
  Ref<View> dot;
  bool selected = false;

  void autoInit(double width, double height, Action block = {});

  Ref<Button> setImage(std::string img, std::string selImg = {});
  // Without a selected image the normal one stays.
  Ref<Button> setSelected(bool sel);
  Ref<Button> setImageSize(double width, double height);
  // At the image's top-right corner.
  void showDot(double width = 10);
  void hiddenDot();

 private:
  std::string normalImageUrl_;
  std::string selectedImageUrl_;
};

}  // namespace vexa
