#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::login {

// A white bar of the profile form: a title, its value on one line or a placeholder, and an arrow.
class ProfileRow : public BaseView {
 public:
  void autoInit(std::string_view title, std::string_view placeholder, Action onClick);
  void show(const std::string& value);

 private:
  std::string placeholder_;
  Ref<Label> value_;
};

}  // namespace vexa::login
