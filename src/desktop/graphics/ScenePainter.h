#pragma once

#include <QPainter>

#include "desktop/graphics/CornerCutter.h"

namespace vexa::desktop {

// Turns the marks of a scene into pixels.
class ScenePainter {
 public:
  ScenePainter(QImage& frame, const Scene& scene)
      : frame_(frame), scene_(scene), cutter_(frame), painter_(&frame) {}

  // Paints this part of the frame anew, beginning with the last mark that hides all of it.
  void paint(const QRect& area);

 private:
  bool hides(const Mark& mark, const QRect& area) const;
  void paint(const Mark& mark, const QRect& area);
  void fill(const Outline& outline, const QBrush& brush);
  void traceBorder(const Outline& outline, const Border& border);

  void draw(const Outline& outline, Color color);
  void draw(const Outline& outline, const Gradient& gradient);
  void draw(const Outline& outline, const Border& border);
  void draw(const Outline& outline, const Blur& blur);
  void draw(const Outline& outline, const Lettering& lettering);
  void draw(const Outline& outline, const Photo& photo);
  void draw(const Outline& outline, const Motion& motion);

  QImage& frame_;
  const Scene& scene_;
  CornerCutter cutter_;
  QPainter painter_;
  // What the current mark may change.
  QRect area_;
};

}  // namespace vexa::desktop
