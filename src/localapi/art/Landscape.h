#pragma once

#include <random>

#include "localapi/art/Drawing.h"

namespace vexa::localapi {

// A picture 100 units wide, and what scenes are built from. A `level` is a share of the height, from the top.
// The same seed always gives the same picture.
class Landscape : public Sheet {
 public:
  Landscape(QSize pixels, unsigned seed);

  double y(double level) const { return level * height_; }
  QPointF at(double x, double level) const { return {x, y(level)}; }
  double random(double low, double high);

  // Covers everything below `top`; the colours are spread from there to `bottom`.
  void band(double top, double bottom, std::initializer_list<QRgb> colours);
  void sun(QPointF centre, double radius, QRgb colour);
  void stars(int count, double lowestLevel);
  void clouds(int count, double lowestLevel, const QColor& colour);
  void birds(QPointF centre, QRgb colour);
  // Both reach down to the bottom, and rise at most `rise` units above the level.
  void mountains(double level, double rise, QRgb top, QRgb foot, bool snowy = false);
  void hills(double level, double rise, QRgb top, QRgb foot);
  void pine(QPointF foot, double height, const QColor& colour);
  void forest(double level, double height, QRgb colour);
  // Mirrors what lies above the level into tinted water below it.
  void lake(double level, QRgb tint);
  // Flecks of light on water, in a column that widens towards the viewer.
  void glitter(double x, double level, double spread, QRgb colour);

 private:
  double height_;
  std::minstd_rand dice_;
};

}  // namespace vexa::localapi
