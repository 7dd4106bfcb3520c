#pragma once

#include <tuple>

#include "scripting/effect_scripting/engine/World.h"

namespace vexa::effects {

// What the renderer does to a viewport's pixels before it draws.
struct InnerViewport : Object {
  long long clearColor = 0xff000000;
  bool clears = true;
};

// Shows one world through a camera at the origin that looks along z, with y up and a right angle between
// its upper and its lower edge.
struct Viewport : Object {
  static constexpr Vector2 kSize{720, 1280};
  static constexpr double kNearPlane = 1;
  static constexpr double kFarPlane = 1000;

  // The ray through a pixel, counted from the upper left: where it meets the near plane and the far one.
  std::tuple<Vector3, Vector3> castRay(const Vector2& pixel) const {
    const auto centre = divided(kSize, 2);
    const Vector3 direction{(pixel[0] - centre[0]) / centre[1], (centre[1] - pixel[1]) / centre[1], 1};
    return {scaled(direction, kNearPlane), scaled(direction, kFarPlane)};
  }

  const Shared<InnerViewport> inner = std::make_shared<InnerViewport>();
  Shared<World> world;
};

}  // namespace vexa::effects
