#pragma once

#include "host/ui/Ui.h"

namespace vexa {

inline constexpr double kDimAlpha = 0.3;

// A black veil over its parent. It takes every touch, and without `onTap` does nothing with it.
inline Ref<View> dimLayer(const Ui& ui, Action onTap = {}, double alpha = kDimAlpha) {
  return ui.view()
      ->fillParent()
      ->bgColor(Color::grey(0, alpha))
      ->swallowsTouches()
      ->onClick(std::move(onTap));
}

}  // namespace vexa
