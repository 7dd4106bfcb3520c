#pragma once

#include <QRect>
#include <QTransform>
#include <variant>
#include <vector>

#include "host/ui/Graphics.h"

// One frame's drawing, written down in pixels before any of it is painted.
namespace vexa::desktop {

// A rounded rectangle and the way from its coordinates to the frame's.
struct Outline {
  QRectF rect;
  // None is larger than half the shorter side.
  Corners corners;
  // Without one, `rect` lies on the frame's own pixels, with whole edges and radii.
  std::optional<QTransform> transform;

  bool isRounded() const { return corners != Corners(); }
};

// The inks: what a mark puts inside its outline.

struct Border {
  double width = 0;
  Color color;
};

// The outline is that of the shape which casts it.
struct Blur {
  double radius = 0;
  Color color;
};

// Begins at the outline's top left corner.
struct Lettering {
  Ref<const TextLayout> text;
  double pixelRatio = 1;
};

struct Photo {
  Ref<const Picture> picture;
  // From the outline's top left corner.
  QRectF target;
};

struct Motion {
  Ref<const VectorClip> clip;
  double time = 0;
};

inline constexpr int kNoMask = -1;

// A clip that a rectangle of pixels cannot stand for.
struct Mask {
  Outline outline;
  int outer = kNoMask;
};

struct Mark {
  std::variant<Color, Gradient, Border, Blur, Lettering, Photo, Motion> ink;
  Outline outline;
  double alpha = 1;
  // The pixels that it may change.
  QRect bounds;
  // The innermost of the scene's masks that it shows through.
  int mask = kNoMask;
};

struct Scene {
  // Back to front.
  std::vector<Mark> marks;
  std::vector<Mask> masks;
};

}  // namespace vexa::desktop
