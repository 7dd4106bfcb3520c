/*
 * Paints illustrated portraits in which the number alone picks the face, the colours, the clothes,
 * the backdrop and the tilt of the head. The helpers assume a sheet 100 units across, which
 * paintPortrait sets up before it calls them. Painting goes from back to front: backdrop, back
 * hair, neck, clothes, head, front hair and last the extra, so each step may cover part of an
 * earlier one. The hair, head and extra share one tilt, while the backdrop, neck and clothes stay
 * upright.
 */
#include "localapi/art/Portrait.h"

#include "localapi/art/Drawing.h"
#include "localapi/art/Hair.h"

namespace vexa::localapi {
namespace {

using enum HairStyle;
enum Extra { kNone, kGlasses, kEarrings, kHairClip, kBeret, kBeanie, kHeadphones, kFreckles };
enum Expression { kSmile, kLaugh, kWink };

// Colours are written as 0xRRGGBB without alpha; rgb() makes them paintable and takes the opacity
// as an optional second argument.
constexpr QRgb kFair = 0xffe3d3, kWarm = 0xfbd5bb, kTan = 0xeab995;
constexpr QRgb kInk = 0x332a38, kCocoa = 0x59392f, kChestnut = 0x8a5238, kHoney = 0xd19a5b, kRose = 0xe891a6,
               kSlate = 0x46527a, kAsh = 0x8d8799;
constexpr QRgb kLash = 0x3a2830, kLips = 0xd9636b, kBlush = 0xff7f8a;

struct Face {
  HairStyle style;
  QRgb hair;
  QRgb skin;
  Expression expression;
  Extra extra;
};

// Rows follow the field order of Face, and a row's index is the portrait number less one. Keep as
// many rows as kPortraitFaces: if the constant grows alone, this still compiles and the remaining
// faces are zero-filled, with black hair and skin.
constexpr Face kFaces[kPortraitFaces] = {
    {Bob, kCocoa, kFair, kSmile, kHairClip},      {Waves, kChestnut, kFair, kSmile, kBeret},
    {Swept, kInk, kWarm, kLaugh, kNone},          {Ponytail, kHoney, kWarm, kWink, kEarrings},
    {Fringe, kInk, kFair, kSmile, kGlasses},      {Long, kInk, kFair, kSmile, kEarrings},
    {Parted, kCocoa, kFair, kSmile, kHeadphones}, {Buns, kRose, kFair, kLaugh, kNone},
    {Curls, kCocoa, kTan, kLaugh, kGlasses},      {Braids, kChestnut, kWarm, kLaugh, kFreckles},
    {Fringe, kAsh, kFair, kWink, kBeanie},        {Waves, kInk, kWarm, kSmile, kGlasses},
    {Spikes, kSlate, kWarm, kSmile, kNone},       {Bob, kHoney, kFair, kLaugh, kBeret},
    {Parted, kInk, kWarm, kLaugh, kNone},         {Long, kSlate, kFair, kWink, kHairClip},
    {Curls, kChestnut, kFair, kSmile, kFreckles}, {Buns, kInk, kWarm, kSmile, kEarrings},
    {Spikes, kCocoa, kTan, kLaugh, kHeadphones},  {Braids, kInk, kFair, kSmile, kBeanie},
    {Swept, kHoney, kFair, kSmile, kGlasses},     {Ponytail, kCocoa, kTan, kLaugh, kHairClip},
    {Fringe, kCocoa, kWarm, kSmile, kNone},       {Long, kChestnut, kFair, kSmile, kNone},
};

struct Palette {
  QRgb top;
  QRgb bottom;
  QRgb clothes;
  QRgb accent;
};

// These 11 palettes share no factor with the 24 faces, so a returning face meets a different
// palette each time until the pair repeats after 264 numbers.
constexpr Palette kPalettes[] = {
    {0xffd9b8, 0xffa9b8, 0x6d8fe0, 0xffcf5c}, {0xcdeedd, 0x8fd0c4, 0xfff3df, 0xd9565e},
    {0xc9e4ff, 0x8fb4f5, 0xffb254, 0x3f4f85}, {0xfff0b8, 0xffc98a, 0x58b8a4, 0xff8377},
    {0xe3dbff, 0xb3a4f2, 0x3f4a70, 0xffd479}, {0xffe0ea, 0xf5aed0, 0xfafaff, 0x8b6cff},
    {0xd5f2f7, 0x8ccbe6, 0xf07f7a, 0xfff1d6}, {0xe9f5c9, 0xa9d89b, 0x9d86e0, 0xffe08a},
    {0xffe6cf, 0xf0b08f, 0x4f8570, 0xfff1d6}, {0xd9e0ff, 0xf5c2e3, 0xffd76b, 0x5a78d1},
    {0xb8c6f5, 0x7f86d6, 0xf5f0ea, 0xff8f70},
};

constexpr auto kHead = "M31 43 C31 18 69 18 69 43 C69.5 58 63 69.5 50 70 C37 69.5 30.5 58 31 43 Z";
// The shoulders run on to y 104, below the sheet's edge at 100, so the clothes show no lower edge.
constexpr auto kBody = "M15 104 C15 86 25 80.5 42 76.5 Q50 84 58 76.5 C75 80.5 85 86 85 104 Z";

// Number 1 gives row 0, 24 gives row 23 and 25 is back at row 0. The number must be at least 1,
// because % keeps the sign and 0 would index row -1.
const Face& faceOf(int number) {
  return kFaces[(number - 1) % kPortraitFaces];
}

void paintBackdrop(QPainter& painter, const Palette& palette, int variety) {
  painter.fillRect(QRectF(0, 0, 100, 100),
                   gradient({20, 0}, {80, 100}, {rgb(palette.top), rgb(palette.bottom)}));
  disc(painter, {50, 50}, 41, rgb(0xffffff, 0.22));
  glow(painter, {50, 42}, 48, rgb(0xffffff, 0.4));
  constexpr double kMotes[][3] = {{12, 24, 3.2}, {88, 18, 2.2}, {91, 52, 3}, {8, 60, 1.9}, {20, 9, 1.4}};
  // One remainder holds for all five motes, so a picture has a single kind. paintPortrait takes
  // the tilt from the same remainder: sparkles go with -4 degrees, discs with an upright head and
  // rings with 4 degrees.
  for (const auto& [x, y, radius] : kMotes) {
    if (variety % 3 == 0) sparkle(painter, {x, y}, radius * 1.2, rgb(0xffffff, 0.9));
    if (variety % 3 == 1) disc(painter, {x, y}, radius, rgb(0xffffff, 0.45));
    if (variety % 3 == 2) ring(painter, {x, y}, radius * 0.8, rgb(0xffffff, 0.7), 0.7);
  }
}

void paintClothes(QPainter& painter, const Palette& palette, int cut) {
  const auto cloth = rgb(palette.clothes);
  const auto fold = mix(cloth, rgb(0x40306a), 0.18);
  fill(painter, kBody, gradient({30, 76}, {60, 110}, {cloth, fold}));
  switch (cut % 4) {
    case 0:  // A shirt collar.
      fill(painter, "M42.5 74.5 L50 81 L44 87 Q39 83 38.5 77.5 Z M57.5 74.5 L50 81 L56 87 Q61 83 61.5 77.5 Z",
           Qt::white);
      for (const double y : {89, 95}) disc(painter, {50, y}, 0.9, rgb(palette.accent));
      break;
    case 1:  // A roll neck.
      fill(painter, "M42.5 71.5 Q50 75.5 57.5 71.5 L59 79 Q50 85 41 79 Z", fold);
      stroke(painter, "M45 75 L44.6 79.4 M48.4 76 L48.3 80.6 M51.6 76 L51.7 80.6 M55 75 L55.4 79.4", cloth,
             0.5);
      break;
    case 2:  // A hood with its strings.
      fill(painter, "M42.5 72 Q50 85 57.5 72 Q68 73 67 80 Q60 88 50 87 Q40 88 33 80 Q32 73 42.5 72 Z", fold);
      stroke(painter, "M45.5 86 L45 96 M54.5 86 L55 94", Qt::white, 1.1);
      break;
    default:  // Stripes.
      // The stripes are drawn wider than the body and cut to it by the clip. The restore must come
      // before the neckline, which would otherwise lose the half of its stroke that lies outside
      // the body.
      painter.save();
      painter.setClipPath(path(kBody));
      stroke(painter, "M10 84 Q50 92 90 84 M10 90.5 Q50 98 90 90.5 M10 97 Q50 104 90 97",
             rgb(palette.accent, 0.8), 2.2);
      painter.restore();
      stroke(painter, "M42 76.8 Q50 84.4 58 76.8", fold, 2);
  }
  stroke(painter, "M27 93 L26.5 101 M73 93 L73.5 101", rgb(0x40306a, 0.14), 0.9);
}

// Paints one eye with its brow; side is -1 for the eye at x 41.6 and 1 for the one at 58.4.
void paintEye(QPainter& painter, double side, const Face& face) {
  const bool isWoman = isWomansStyle(face.style);
  painter.save();
  painter.translate(50 + side * 8.4, 50);
  // Mirrors the eye about its own centre, so the paths are written once with positive x pointing
  // away from the nose.
  painter.scale(side, 1);
  stroke(painter, "M-3 -6.2 Q0.4 -7.8 3.8 -6", rgb(face.hair).darker(115), isWoman ? 0.8 : 1.35);
  // Just the eye on the right of the picture closes; the other one of a winking face is painted
  // open.
  if (face.expression == kWink && side > 0) {
    stroke(painter, "M-2.8 0.8 Q0.2 -2.2 3.3 0.8", rgb(kLash), 1.1);
  } else {
    const double height = isWoman ? 3.2 : 2.8;
    oval(painter, {0, 0}, height * 0.8, height,
         gradient({0, -2}, {0, 3.5}, {rgb(kLash), rgb(kLash), mix(rgb(face.hair), rgb(0xd9905c), 0.5)}));
    if (isWoman) stroke(painter, "M-2.7 -1.6 Q0.4 -4.6 3.2 -1.7 L4.2 -2.2", rgb(kLash), 0.9);
    // Multiplying by side cancels the mirroring, so the highlights sit at -0.8 and 0.9 from the
    // centre in both eyes, as if lit from one direction.
    disc(painter, {-0.8 * side, -1.1}, 0.95, Qt::white);
    disc(painter, {0.9 * side, 1.2}, 0.42, rgb(0xffffff, 0.8));
  }
  painter.restore();
}

// An open mouth replaces whatever the expression would draw, while the eyes keep it. At rest,
// kLaugh and kWink share the toothy grin of the last branch.
void paintMouth(QPainter& painter, Expression expression, Mouth mouth) {
  if (mouth == Mouth::Open) {
    oval(painter, {50, 61.8}, 2.7, 2.9, rgb(0x9c3a4c));
    oval(painter, {50, 63.3}, 1.8, 1.2, rgb(0xff8f96));
  } else if (expression == kSmile) {
    stroke(painter, "M46.4 60.4 Q50 63.8 53.6 60.4", rgb(kLips), 1.05);
  } else {
    fill(painter, "M45.6 59.6 Q50 60.5 54.4 59.6 C54 66.4 46 66.4 45.6 59.6 Z", rgb(0xa8404f));
    fill(painter, "M47.3 63.5 Q50 61.6 52.7 63.5 Q50 65.8 47.3 63.5 Z", rgb(0xff8f96));
    fill(painter, "M46.3 59.9 Q50 60.6 53.7 59.9 L53.3 61.1 Q50 61.7 46.7 61.1 Z", Qt::white);
  }
}

void paintHead(QPainter& painter, const Face& face, Mouth mouth) {
  const auto skin = rgb(face.skin);
  const auto shadow = mix(skin, rgb(0xd9806e), 0.32);
  // The ears come before the head, which then hides their inner part.
  for (const double x : {30.6, 69.4}) {
    oval(painter, {x, 52}, 3.2, 4.2, skin);
    oval(painter, {x, 52}, 1.6, 2.4, shadow);
  }
  fill(painter, kHead, skin);
  // The outline of the front hair, lowered by 1.5 units and cut to the head, becomes a shadow on
  // the forehead. It has to go on before the front hair, which paintPortrait adds later, so that
  // it peeps out below the fringe.
  painter.fillPath(frontHairOutline(face.style).translated(0, 1.5).intersected(path(kHead)), shadow);
  for (const double side : {-1, 1}) {
    glow(painter, {50 + side * 12, 57}, 6.5, rgb(kBlush, isWomansStyle(face.style) ? 0.6 : 0.35));
    paintEye(painter, side, face);
  }
  stroke(painter, "M49.1 56 Q50 56.9 50.9 56", shadow.darker(108), 0.8);
  paintMouth(painter, face.expression, mouth);
}

void paintExtra(QPainter& painter, Extra extra, const QColor& accent) {
  switch (extra) {
    case kNone: break;
    case kGlasses:
      for (const double x : {41.2, 58.8}) {
        disc(painter, {x, 50.4}, 6.3, rgb(0xffffff, 0.16));
        ring(painter, {x, 50.4}, 6.3, rgb(0x6b5048), 0.75);
      }
      stroke(painter, "M47.5 49.6 Q50 48.2 52.5 49.6 M35 49.4 L31.6 48.4 M65 49.4 L68.4 48.4", rgb(0x6b5048),
             0.75);
      break;
    case kEarrings:
      for (const double x : {30.4, 69.6}) ring(painter, {x, 58.5}, 2.3, rgb(0xffd479), 0.9);
      break;
    case kHairClip:
      // The rotation acts before the translation, so the petals turn around the clip's centre:
      // petal 0 lands at (66, 29.7) and the others follow at steps of 72 degrees.
      for (int petal = 0; petal < 5; ++petal)
        disc(painter, QTransform().translate(66, 32).rotate(petal * 72).map(QPointF(0, -2.3)), 1.8,
             Qt::white);
      disc(painter, {66, 32}, 1.4, rgb(0xffc24d));
      break;
    case kBeret:
      stroke(painter, "M46 10.5 L45 7.5", accent.darker(115), 1.8);
      fill(painter, "M25 31 C14 20 36 8 52 9.5 C68 10 77 18 71 25 C57 19.5 38 22 28.5 32 Z",
           gradient({35, 8}, {55, 32}, {accent, accent.darker(120)}));
      break;
    case kBeanie:
      disc(painter, {50, 9}, 4.6, Qt::white);
      fill(painter, "M26.5 32 C26 4 74 4 73.5 32 Q50 24 26.5 32 Z", accent);
      stroke(painter, "M28 32.5 Q50 24.5 72 32.5", accent.darker(112), 7);
      break;
    case kHeadphones:
      stroke(painter, "M26.5 48 C20 3 80 3 73.5 48", rgb(0xf7f7fb), 2.8);
      // These x values are left edges, not centres: pads 7.5 wide at 23 and 69.5 span 23 to 30.5
      // and 69.5 to 77, which is symmetric about x 50.
      for (const double x : {23.0, 69.5}) box(painter, {x, 43.5, 7.5, 15}, 3.7, rgb(0xf7f7fb));
      for (const double x : {22.0, 75.0}) box(painter, {x, 46.5, 3, 9}, 1.5, accent);
      break;
    case kFreckles:
      // Here x is the distance from the middle of the face, so four spots give eight freckles.
      for (const QPointF spot : {QPointF(10, 55.6), {12.6, 55}, {11.6, 57.4}, {14.2, 56.8}}) {
        for (const double side : {-1, 1})
          disc(painter, {50 + side * spot.x(), spot.y()}, 0.36, rgb(0xb9714f, 0.7));
      }
  }
}

}  // namespace

bool isWomansPortrait(int number) {
  return isWomansStyle(faceOf(number).style);
}

QImage paintPortrait(int number, int side, Mouth mouth) {
  const auto& face = faceOf(number);
  const auto& palette = kPalettes[(number - 1) % std::size(kPalettes)];
  // The added quotient moves the outfit on by one with each round of faces. Without it a face
  // would always wear the same cut, since 24 is a multiple of both 3 and 4: portrait 1 has outfit
  // 0 with cut 0, and portrait 25 has outfit 25 with cut 1.
  const int outfit = number - 1 + (number - 1) / kPortraitFaces;
  // Turns by -4, 0 or 4 degrees about (50, 68), a point just above the chin, so the tilted head
  // stays joined to the upright neck.
  const auto tilted = QTransform().translate(50, 68).rotate((outfit % 3 - 1) * 4).translate(-50, -68);

  Sheet sheet({side, side}, 100);
  paintBackdrop(sheet, palette, outfit);
  // setTransform replaces the whole transform, so the sheet's own one is kept here and multiplied
  // back in. In tilted * upright the tilt acts first, in sheet units.
  const auto upright = sheet.transform();
  sheet.setTransform(tilted * upright);
  paintBackHair(sheet, face.style, rgb(face.hair));

  sheet.setTransform(upright);
  const auto skin = rgb(face.skin);
  // The neck starts at y 64, inside the head, and ends at y 86, inside the clothes, so both later
  // layers hide its ends. Its gradient is darkest under the chin.
  fill(sheet, "M44 64 L56 64 Q55.5 74 59 77 L50 86 L41 77 Q44.5 74 44 64 Z",
       gradient({50, 69}, {50, 78}, {mix(skin, rgb(0xd9806e), 0.4), skin}));
  paintClothes(sheet, palette, outfit);

  sheet.setTransform(tilted * upright);
  paintHead(sheet, face, mouth);
  paintFrontHair(sheet, face.style, rgb(face.hair));
  paintExtra(sheet, face.extra, rgb(palette.accent));
  return sheet.finish();
}

}  // namespace vexa::localapi
