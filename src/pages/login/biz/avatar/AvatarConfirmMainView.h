#pragma once

#include "pages/login/biz/avatar/AvatarScrollView.h"
#include "pages/view/ErrorView.h"

namespace vexa::login {

// The generated avatar over a strip of samples, or over the error view.
class AvatarConfirmMainView : public BaseView {
 public:
  // Of the avatar that is being generated.
  std::optional<int64_t> expressionType;
  // One of the options' colours. Nothing here draws it: it travels on to the form.
  std::string avatarBgColor = "195, 237, 188";

  Ref<ImageView> avatar;
  Ref<HeadAnimationView> avatarList;
  Ref<View> agreeButton;
  Ref<ErrorView> errorView;

  void autoInit();
  // Takes the options' "colors" and "samples".
  void bindData(const Value& data);
  void showErrorView() { showError(true); }
  void hideErrorView() { showError(false); }

 private:
  Ref<View> picture();
  Ref<View> sampleSection();
  void showError(bool shown);

  Ref<View> samples_;
};

}  // namespace vexa::login
