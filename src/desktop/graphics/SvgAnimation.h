#pragma once

#include <QMap>
#include <QStringList>

namespace vexa::desktop {

// One animation element of an SVG file: how one attribute of its parent changes with time.
class SvgAnimation {
 public:
  using Attributes = QMap<QString, QString>;

  explicit SvgAnimation(const Attributes& description);

  // In seconds; an endless animation counts once.
  double end() const;
  // Changes the parent's attributes to what they are at this time.
  void apply(Attributes& attributes, double time) const;

 private:
  QString valueAt(double progress) const;

  QString attribute_;
  // "rotate", "scale" and so on for a transform.
  QString function_;
  QStringList values_;
  QList<double> keyTimes_;
  double begin_;
  double period_;
  double repeats_;
  bool freezes_;
  bool adds_;
};

}  // namespace vexa::desktop
