#pragma once

#include "pages/Profile/profile/ProfileHandle.h"
#include "pages/model/ProfileInfo.h"

namespace vexa::profile {

// The profile's top bar. The Me tab has a title, share, edit and settings; any other profile has a back
// button, and another user's also the more button.
class ProfileNavBar : public BaseView {
 public:
  static constexpr double kRowHeight = 60;

  // Both are null outside the Me tab.
  Ref<View> shareView;
  Ref<View> editRedDot;

  void autoInit(Action shareBlock, Action editBlock);

  void fillData(Ref<ProfileInfo> data);
  // The button stays hidden on a host that cannot share.
  void showShare(bool show);
  // The bar is clear over the avatar, and gains a ground before any text can pass under it.
  void listScrolled(double offset);

  static double height(const PageContext& context);

 private:
  Ref<View> button(std::string_view picture, Action onClick) const;
  Ref<View> mainTabButtons(Action shareBlock, Action editBlock);
  void openSettings();
  void showMore();

  Ref<ProfileHandle> handle_;
  Ref<ProfileInfo> data_;
  Ref<View> ground_;
};

}  // namespace vexa::profile
