#pragma once

#include <array>

#include "pages/util/BaseClass.h"

namespace vexa {

// One large square picture beside a column of up to three, the last of which counts those that do not fit.
class FeedFourImageView : public BaseView {
 public:
  // The square is 1, and the column 2 to 4.
  using CallBack = std::function<void(size_t position, View& tapped)>;

  void autoInit(double width, CallBack callBack = {});
  // Without pictures the view is hidden.
  void bindData(const std::vector<std::string>& addresses);

 private:
  std::array<Ref<ImageView>, 4> pictures_;
  Ref<View> column_;
  Ref<Label> count_;
};

}  // namespace vexa
