#pragma once

#include "host/ui/TextField.h"
#include "pages/login/biz/privacy/ConsentRow.h"

namespace vexa::login {

// The number and code fields, with a sign-in button that rides on the keyboard.
class NormalLoginMainView : public BaseView {
 public:
  Ref<TextField> phoneEdit;
  Ref<TextField> codeEdit;
  // The send button.
  Ref<Label> getCode;
  Ref<View> loginButton;
  Ref<ConsentRow> consent;

  void autoInit();
  // The seconds until another code may be sent; 0 for now.
  void showCountdown(int seconds);

 private:
  Ref<View> heading();
  Ref<View> numberRow();
  Ref<View> codeRow();
  Ref<View> fieldRow(std::initializer_list<Child> content) const;
  Ref<TextField> digitField(std::string_view placeholder, size_t length) const;

  void appeared();
  void KeyboardShow(bool showing, double height);

  double keyboardHeight_ = 0;
};

}  // namespace vexa::login
