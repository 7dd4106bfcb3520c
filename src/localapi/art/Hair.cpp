/*
 * Draws hair in two layers around a face that is painted between them: paintBackHair first,
 * paintFrontHair last. The front layer fills the outline from frontHairOutline, which can also be
 * used by itself, while the back layer has its own shapes for each style. All coordinates are
 * fixed in the 100-unit picture, so the pieces meet only if they are changed together.
 */
#include "localapi/art/Hair.h"

#include <cmath>
#include <numbers>

#include "localapi/art/Drawing.h"

namespace vexa::localapi {
namespace {

constexpr QRgb kRibbon = 0xff7d95;

// The lower edge is cut into strands at about y 42, and the sides run down past the cheeks to y
// 62.
constexpr auto kFullFringe =
    "M27.5 52 C23 26 36 15 50 15 C64 15 77 26 72.5 52 C71.5 57 70 60 68 62 C69 54 68 47 66 41.5 "
    "Q62 42 59.5 41.5 L58 35 L57 41.5 Q50 42.4 44 41.5 L42.6 34 L41 41.5 Q37 42 34 41.5 "
    "C32 47 31 54 32 62 C30 60 28.5 57 27.5 52 Z";
// The lower edge rises to a parting at 50.5, 28 and falls to both sides as far as y 66.
constexpr auto kCurtains =
    "M27.5 54 C22 27 36 15 50 15 C64 15 78 27 72.5 54 C72 59 70 63 67.5 66 C69.5 57 68 50 66 45 "
    "C59 42 53 36 50.5 28 C48 36 41 42 34 45 C32 50 30.5 57 32.5 66 C30 63 28 59 27.5 54 Z";
// The parting sits off centre, at 59, 31.5, and the longer sweep crosses the forehead to the left.
constexpr auto kSideFringe =
    "M29 50 C23 27 36 16 50 16 C65 16 77 27 71 50 C70 55 69 58 67.5 60 C68.5 50 65 39 59 31.5 "
    "C54 39 44 43 33.5 43.5 C32 49 31.5 54 32.5 60 C31 58 30 55 29 50 Z";

// The line of the gradient is fixed in the picture and not fitted to the shape, so separately
// filled pieces take their light from the same upper left.
QBrush sheen(const QColor& colour) {
  return gradient({35, 12}, {60, 80}, {colour.lighter(135), colour, colour.darker(115)});
}

// Nine circles follow a half ellipse over the head: curl 0 is at 68.5, 37, curl 4 at 50, 20 and
// curl 8 at 31.5, 37. The winding fill set by path() merges them with the cap; an odd-even fill
// would leave holes where they overlap.
QPainterPath curls() {
  auto outline = path("M30 48 C26 24 74 24 70 48 L66 38 L34 38 Z");
  for (int curl = 0; curl <= 8; ++curl) {
    const double angle = std::numbers::pi * curl / 8;
    outline.addEllipse(QPointF(50 + 18.5 * std::cos(angle), 37 - 17 * std::sin(angle)), 6.4, 6.4);
  }
  // These close the hairline and the crown inside the arch.
  for (const QPointF centre : {QPointF(38, 33), {46, 32.5}, {54.5, 33}, {62, 33.5}, {50, 25}})
    outline.addEllipse(centre, 6.4, 6.4);
  return outline;
}

// `side` is -1 or 1 and mirrors the plait about x 50. Knots are painted from the lowest, at y
// 84.6, to the highest, at y 63, so each overlaps the one beneath it.
void braid(QPainter& painter, double side, const QColor& colour) {
  for (int knot = 4; knot >= 0; --knot)
    oval(painter, {50 + side * (19.5 + knot * 0.7), 63 + knot * 5.4}, 4.6 - knot * 0.3, 4.2,
         knot % 2 ? colour : colour.lighter(118));
  oval(painter, {50 + side * 22.6, 92}, 2.8, 4.5, colour);
  // The ribbon comes last because it hides the joint between the plait and its tuft.
  box(painter, {50 + side * 22.5 - 2.8, 87, 5.6, 2.2}, 1, rgb(kRibbon));
}

}  // namespace

// Relies on the order of the enumeration: a new style must be inserted on the proper side of
// Swept.
bool isWomansStyle(HairStyle style) {
  return style < HairStyle::Swept;
}

// Styles that share an outline here are told apart by their back hair, or by the plaits that
// paintFrontHair adds.
QPainterPath frontHairOutline(HairStyle style) {
  switch (style) {
    case HairStyle::Long:
    case HairStyle::Bob: return path(kFullFringe);
    case HairStyle::Waves:
    case HairStyle::Buns: return path(kCurtains);
    case HairStyle::Ponytail:
    case HairStyle::Braids: return path(kSideFringe);
    case HairStyle::Swept:
      return path(
          "M30.5 50 C26 40 26 28 33 23 C35 14 50 11 60 15 Q66 16 70 13.5 Q71 18 68.5 22 C75 28 73.5 41 69.5 "
          "50 "
          "L67.5 50 C67.5 43 66 38 63.5 33.5 C55 38 44 37 38 32.5 C34 37 32.5 43 32.5 50 Z");
    case HairStyle::Fringe:
      return path(
          "M30.5 51 C22 29 34 15 50 15 C66 15 78 29 69.5 51 L67.5 51 L66.5 41 Q63 40.5 61 37 L60.5 41.5 "
          "Q55 41 52 35.5 L51 41.5 Q45 41 42.5 36 L41 41 Q37 41.5 33.5 40.5 L32.5 51 Z");
    case HairStyle::Curls: return curls();
    case HairStyle::Parted:
      return path(
          "M30.5 51 C22 31 32 15 47 16.5 C64 12 79 29 69.5 51 L67.5 51 L66.8 43 C58 42.5 49 37 46 28 "
          "C44 36 39 41.5 33.2 43 L32.5 51 Z");
    case HairStyle::Spikes:
      return path(
          "M30.5 50 Q26 38 28.5 29 L25.5 27 Q30 24 33 22 L32 17.5 Q38 18 42 16.5 L44 12 Q49 15 53 15 L59 12 "
          "Q60 16 63 18 L69 17.5 Q68 22 70 25 L74 27.5 L71.5 30 Q74 39 69.5 50 L67.5 50 Q67 41 64.5 35 "
          "L60 37.5 L58 34 L52 38 L50 34 L44 37.5 L42 33.5 L36 36 Q33 42 32.5 50 Z");
  }
  // Reached only with a value that is no enumerator, as each one has a case.
  return {};
}

void paintBackHair(QPainter& painter, HairStyle style, const QColor& colour) {
  const auto shade = gradient({50, 20}, {50, 90}, {colour, colour.darker(135)});
  switch (style) {
    case HairStyle::Long:
      fill(painter, "M27 42 C26 10 74 10 73 42 C73 58 78 72 77 88 Q50 96 23 88 C22 72 27 58 27 42 Z", shade);
      break;
    case HairStyle::Bob:
      fill(painter, "M26.5 42 C26 10 74 10 73.5 42 C76 56 78 72 64 73.5 L36 73.5 C22 72 24 56 26.5 42 Z",
           shade);
      break;
    case HairStyle::Waves:
      fill(painter,
           "M27 40 C27 10 73 10 73 40 C74 48 81 52 78 61 C76 67 84 72 81 80 C79 90 66 91 50 88 "
           "C34 91 21 90 19 80 C16 72 24 67 22 61 C19 52 26 48 27 40 Z",
           shade);
      break;
    case HairStyle::Buns:
      // The ribbon's disc is shifted a fifth of the way to the middle, from x 29.5 to 33.6, so it
      // shows on the inner side of the bun.
      for (const double x : {29.5, 70.5}) {
        disc(painter, {x, 20}, 9, sheen(colour));
        disc(painter, {x + (50 - x) * 0.2, 24.5}, 6.5, rgb(kRibbon));
      }
      break;
    case HairStyle::Ponytail:
      fill(painter, "M60 20 C72 6 88 18 84 38 C82 50 87 58 82 70 C80 74 76 77 73 78 C77 66 68 58 69 40 Z",
           shade);
      disc(painter, {66, 21.5}, 4.6, rgb(kRibbon));
      break;
    // Only the hair behind the head, down to y 62; the plaits belong to the front layer since they
    // hang over the shoulders.
    case HairStyle::Braids: fill(painter, "M28 42 C28 12 72 12 72 42 L72 62 L28 62 Z", shade); break;
    // The remaining styles are short and show nothing behind the head.
    default: break;
  }
}

void paintFrontHair(QPainter& painter, HairStyle style, const QColor& colour) {
  // The plaits go first, so that the fringe lies over their upper ends.
  if (style == HairStyle::Braids) {
    for (const double side : {-1, 1}) braid(painter, side, colour);
  }
  painter.fillPath(frontHairOutline(style), sheen(colour));
  stroke(painter, "M34.5 28.5 Q37.5 23.5 43 21.8 M46.5 21.1 L48 21", rgb(0xffffff, 0.24), 1.7);
}

}  // namespace vexa::localapi
