/*
 * Computes the value of one animated attribute at a given time. The constructor brings values and
 * key times into lists of equal length, which the rest relies on. apply turns the time into
 * progress within one play, valueAt finds the pair of values around it, and blend mixes their
 * numbers. The result is written over the attribute in the caller's map, so several animations of
 * one element build on each other in the order they are applied.
 */
#include "desktop/graphics/SvgAnimation.h"

#include <QColor>
#include <QRegularExpression>

#include "host/ui/Geometry.h"

namespace vexa::desktop {
namespace {

// "1.5s", "300ms" or "2".
double secondsOf(QString text) {
  // The unit must be read before its letters are removed.
  const double unit = text.endsWith(u"ms") ? 0.001 : 1;
  const double seconds = text.remove(u'm').remove(u's').toDouble() * unit;
  return std::isfinite(seconds) ? seconds : 0;
}

// A colour is spelled with numbers, so that it blends as everything else does.
QString blendable(const QString& value) {
  // "#ff0000" becomes "rgb(255,0,0)"; anything that is not a colour is only trimmed.
  const QColor color(value.trimmed());
  if (!color.isValid()) return value.trimmed();
  return QString("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// `from`, with each of its numbers moved towards the one at the same place in `to`.
QString blend(const QString& from, const QString& to, double share) {
  static const QRegularExpression kNumber(R"(-?\d*\.?\d+)");
  QString blended;
  qsizetype copied = 0;
  auto targets = kNumber.globalMatch(to);
  // Halfway from "0 10" to "100 20" is "50.000 15.000". The text between numbers comes from the
  // first value, as do numbers without a partner.
  for (const auto& number : kNumber.globalMatch(from)) {
    if (!targets.hasNext()) break;
    const double value = std::lerp(number.captured().toDouble(), targets.next().captured().toDouble(), share);
    blended += from.sliced(copied, number.capturedStart() - copied) + QString::number(value, 'f', 3);
    copied = number.capturedEnd();
  }
  return blended + from.sliced(copied);
}

}  // namespace

SvgAnimation::SvgAnimation(const Attributes& description)
    : attribute_(description["attributeName"]),
      function_(description["type"]),
      begin_(secondsOf(description["begin"])),
      period_(secondsOf(description["dur"])),
      repeats_(description["repeatCount"] == u"indefinite"
                   ? kUnbounded
                   : description.value("repeatCount", "1").toDouble()),
      freezes_(description["fill"] == u"freeze"),
      adds_(description["additive"] == u"sum") {
  // An explicit list wins over "from" and "to". With only "to", a single value remains and holds
  // throughout.
  const auto values = description.value("values", description["from"] + u';' + description["to"]);
  for (const auto& value : values.split(u';', Qt::SkipEmptyParts)) values_.append(blendable(value));
  for (const auto& time : description["keyTimes"].split(u';')) keyTimes_.append(time.toDouble());

  // Key times that are missing or differ in number are spread evenly: three values get 0, 0.5 and
  // 1.
  if (keyTimes_.size() != values_.size()) {
    keyTimes_.clear();
    for (qsizetype i = 0; i < values_.size(); ++i) keyTimes_.append(i / std::max(values_.size() - 1.0, 1.0));
  }
}

double SvgAnimation::end() const {
  return begin_ + period_ * (std::isfinite(repeats_) ? repeats_ : 1);
}

void SvgAnimation::apply(Attributes& attributes, double time) const {
  if (values_.isEmpty() || attribute_.isEmpty() || period_ <= 0 || time < begin_) return;
  const double plays = (time - begin_) / period_;
  // Once played out, an animation that does not freeze leaves the attribute as it was.
  if (plays > repeats_ && !freezes_) return;

  // With a start at 1, a period of 2 and endless repeats, time 6 is 2.5 plays, so progress is 0.5.
  // At the end the last value holds.
  auto value = valueAt(plays >= repeats_ ? 1 : plays - std::floor(plays));
  // An additive function is put behind the attribute's present value, so an earlier transform is
  // kept.
  if (!function_.isEmpty())
    value = QString("%1 %2(%3)").arg(adds_ ? attributes[attribute_] : "", function_, value);
  attributes[attribute_] = value;
}

QString SvgAnimation::valueAt(double progress) const {
  for (qsizetype next = 1; next < values_.size(); ++next) {
    // Evenly spaced values 0, 10 and 20 at progress 0.75 use the second pair with a share of 0.5,
    // giving 15.
    if (progress >= keyTimes_[next]) continue;
    const double share = (progress - keyTimes_[next - 1]) / (keyTimes_[next] - keyTimes_[next - 1]);
    return blend(values_[next - 1], values_[next], share);
  }
  return values_.last();
}

}  // namespace vexa::desktop
