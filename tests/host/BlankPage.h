#pragma once

#include <gmock/gmock.h>

#include "support/host/TestPhone.h"

namespace vexa::test {

// An empty page on a 375 x 812 screen, to build views in.
struct BlankPage : testing::Test {
  TestPhone phone;
  Window& window = phone.openBlank();
  const Ui& ui = window.ui();

  template <typename T>
  Ref<T> show(Ref<T> view) {
    window.addView(view);
    phone.settle();
    return view;
  }
};

}  // namespace vexa::test

namespace vexa {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

}  // namespace vexa
