#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// Carries {"sex", "sexType"} for a choice, and {"ensureSex": true} for its confirmation.
inline constexpr char kChangeSexEvent[] = "ChangeSexWidget_save";

// The tiles "男生" and "女生". A tap chooses one and posts the choice, except in edit mode.
//
// In the earlier sign-up flow a tile has an icon and only opens the confirmation page, whose event marks it.
class SexWidget : public BaseView {
 public:
  // "M", "F", or empty.
  std::string sex;
  Ref<View> maleContainer;
  Ref<View> femaleContainer;
  Ref<Label> maleLabel;
  Ref<Label> femaleLabel;

  void autoInit();
  // Shows `sex`; any other value than the two leaves the tiles as they are.
  void bindData();

 private:
  Ref<View> tile(const Ref<Label>& text, std::string_view picture, const std::string& sexType);
  void choose(const std::string& name, const std::string& sexType);
  void mark(View& container, Label& text, bool chosen, Color accent) const;
  bool isEarlierFlow() const { return context().package.sharedViews.earlierSignUp; }
};

}  // namespace vexa
