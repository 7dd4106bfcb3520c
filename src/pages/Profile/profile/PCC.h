#pragma once

#include <cmath>

#include "pages/util/PageContext.h"

namespace vexa::profile {

// The layout constants of the post list.
struct PCC {
  static constexpr int spanCount = 2;
  // Around and between the covers.
  static constexpr double kGap = 3;

  // The room that the host's tab bar takes.
  static double bottomInset(const PageContext& context) {
    return context.kStatusBarHeight + 20 + std::floor(70 * context.kScreenScale);
  }
  static double cellWidth(const PageContext& context) {
    return (context.kScreenWidth - (spanCount + 1) * kGap) / spanCount;
  }
};

}  // namespace vexa::profile
