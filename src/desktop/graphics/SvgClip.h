#pragma once

#include <QByteArray>
#include <QRectF>

#include "host/ui/Graphics.h"

class QPainter;

namespace vexa::desktop {

// An SVG file that moves by <animate>, <animateColor> and <animateTransform>, with "values" (and "keyTimes")
// or "from" and "to", "begin", "dur", "repeatCount", "fill" and "additive". Qt would play it by the wall
// clock; here every frame is written out as a still for the phone's time.
class SvgClip : public VectorClip {
 public:
  struct Element;

  // Null for anything but SVG.
  static Ref<const SvgClip> parse(const QByteArray& bytes);

  // Until every animation has played; an endless one counts once.
  double duration() const override { return duration_; }
  // Fits the picture into `target`, keeping its shape.
  void draw(QPainter& painter, double time, const QRectF& target) const;

 private:
  Ref<const Element> root_;
  double duration_ = 0;
};

}  // namespace vexa::desktop
