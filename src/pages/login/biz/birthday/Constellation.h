#pragma once

#include "pages/login/biz/birthday/Date.h"

namespace vexa::login {

// A star sign.
struct Constellation {
  // From 1, for 摩羯座.
  int index;
  const char* name;
  // The picture's file on the content host.
  const char* icon;

  // For a real date.
  static const Constellation& of(const Date& birthday);
};

}  // namespace vexa::login
