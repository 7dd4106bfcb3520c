/*
 * Paints numbered landscape pictures by handing a Landscape to one of twelve scene functions. In a
 * scene, x runs from 0 to 100 across the picture, while heights are mostly shares of its height,
 * which land.at and land.y turn into units; this lets one scene fit square, upright and wide
 * pictures. Scenes paint from far to near, so the order of their calls decides what hides what.
 * paintPhoto picks the size and the scene, and mirrors the finished picture in every other round
 * of scenes.
 */
#include "localapi/art/Scenery.h"

#include <cmath>

#include "localapi/art/Landmarks.h"
#include "localapi/art/Landscape.h"

namespace vexa::localapi {
namespace {

void lakeAtSunrise(Landscape& land) {
  land.band(0, 0.6, {0x7f9be0, 0xf5b8c4, 0xffe2a8});
  land.sun(land.at(54, 0.36), 6, 0xffe9b0);
  land.clouds(3, 0.26, rgb(0xffffff, 0.45));
  land.mountains(0.6, 28, 0x8a7cc2, 0xf0bcb8, true);
  land.hills(0.61, 8, 0x62609f, 0x8f7fb5);
  land.forest(0.63, 6, 0x3b4275);
  land.lake(0.64, 0x6f7fc9);
  sailingBoat(land, land.at(32, 0.85), 1.1, 0x30355f, 0xfff6e8);
}

void seaAtSunset(Landscape& land) {
  land.band(0, 0.6, {0x6a5bb5, 0xf0789a, 0xffc46b});
  land.sun(land.at(50, 0.55), 11, 0xffdf94);
  land.clouds(4, 0.42, rgb(0xffd0bd, 0.5));
  // The sea goes on after the sun, whose centre at 0.55 is just above the horizon at 0.6, so
  // whatever reaches below the horizon is covered and the sun seems to sink.
  land.band(0.6, 1, {0xf59a7f, 0xa85f9e, 0x433f8a});
  land.glitter(50, 0.6, 17, 0xffeab0);
  land.birds(land.at(28, 0.3), 0x54346e);
  sailingBoat(land, land.at(76, 0.72), 1.3, 0x3a2a5c, 0x4f3570);
}

// Fills the width with towers standing on 0.72 of the height. tallest is in units, and lit is the
// chance that a window is lit.
void skyline(Landscape& land, double tallest, QRgb colour, double lit) {
  for (double x = -2; x < 100;) {
    // The braces matter: they fix the order of the two random draws from left to right, which
    // parentheses would leave to the compiler. The same holds for the braced points in the other
    // scenes.
    const QSizeF size{land.random(6, 11), tallest * land.random(0.4, 1)};
    const QRectF tower({x, land.y(0.72) - size.height()}, size);
    land.fillRect(tower, rgb(colour));
    // Towers near the full height get a mast 5 units above the roof; with tallest at 40, that
    // takes more than 34 units.
    if (size.height() > tallest * 0.85)
      line(land, tower.center(), {tower.center().x(), tower.top() - 5}, rgb(colour), 0.5);
    for (double top = tower.top() + 2; top < tower.bottom() - 1; top += 2.4) {
      for (double left = x + 1.1; left < tower.right() - 1.6; left += 1.9) {
        if (land.random(0, 1) < lit) land.fillRect(QRectF(left, top, 0.9, 1.1), rgb(0xffdf94, 0.9));
      }
    }
    // The loop advances here, by a tower of at least 6 units and a gap of 0.4. The first tower
    // starts at -2 and the last may run past 100, so the row reaches both edges.
    x += size.width() + 0.4;
  }
}

void cityAtDusk(Landscape& land) {
  land.band(0, 0.7, {0x3d4499, 0xa873c2, 0xffb494});
  land.stars(50, 0.3);
  land.sun(land.at(78, 0.17), 3.5, 0xfff1d6);
  // The far row is taller, paler and sparsely lit, so it shows above the nearer, darker one
  // painted over it.
  skyline(land, 40, 0x7f66ad, 0.1);
  skyline(land, 28, 0x35346e, 0.45);
  land.lake(0.72, 0x7468c2);
  line(land, land.at(0, 0.72), land.at(100, 0.72), rgb(0xffc98a), 0.5);
}

void balloons(Landscape& land) {
  land.band(0, 0.8, {0x74bdf0, 0xc9e8f7, 0xffe8cf});
  land.clouds(4, 0.6, rgb(0xffffff, 0.85));
  land.hills(0.78, 9, 0xa9c9de, 0xd5e5dc);
  land.hills(0.88, 10, 0x8fcca6, 0xb8dea6);
  land.hills(1, 11, 0x58ab84, 0x3f9178);
  balloon(land, land.at(38, 0.6), 2.5, 0xf5706e);
  balloon(land, land.at(74, 0.4), 1.3, 0xffb648);
  balloon(land, land.at(84, 0.68), 0.7, 0x8b7ce8);
  balloon(land, land.at(12, 0.32), 0.6, 0x4ab8b0);
}

void mistyForest(Landscape& land) {
  land.band(0, 0.5, {0xb8dfd9, 0xfdf5d9});
  land.sun(land.at(68, 0.22), 6, 0xfffbe0);
  land.mountains(0.5, 20, 0x9cc7c2, 0xe3f0de);
  land.birds(land.at(30, 0.2), 0x4f8580);
  // Four rows at 0.56, 0.72, 0.88 and 1.04 come nearer with growing trees: level * level * 22
  // gives about 6.9, 11.4, 17 and 23.8 units.
  double level = 0.56;
  for (const QRgb colour : {0x9cc9b8, 0x66a89a, 0x3a8078, 0x1c5254}) {
    land.forest(level, level * level * 22, colour);
    // Mist goes over each row before the next is painted and reaches down to the lower edge, so
    // farther rows lie under more layers and look paler.
    land.fillRect(
        QRectF(land.at(0, level - 0.06), land.at(100, 1)),
        gradient(land.at(0, level - 0.06), land.at(0, level + 0.1), {rgb(0xeaf5e6, 0), rgb(0xeaf5e6, 0.55)}));
    level += 0.16;
  }
}

void blossoms(Landscape& land) {
  land.band(0, 0.7, {0xa9d6f7, 0xfdeaf0});
  land.hills(0.66, 14, 0xb8bfe6, 0xe6dcf0);
  pagoda(land, land.at(68, 0.69), 1.5, 0x7478ab);
  land.hills(0.73, 7, 0x86b8ab, 0x6ba39c);
  land.lake(0.74, 0x9cc9e8);
  // The branch and its sprays use plain units from the top left corner, so they keep their shape
  // and place whatever the height of the picture.
  stroke(land, "M-2 30 Q18 26 30 17 Q44 9 62 9 M14 26 Q24 33 38 32 M30 17 Q30 9 24 2", rgb(0x6b4a4f), 1.2);
  for (const QPointF spray :
       {QPointF(6, 26), {18, 22}, {26, 8}, {34, 31}, {38, 13}, {50, 9}, {61, 9}, {24, 30}}) {
    for (int flower = 0; flower < 9; ++flower) {
      const auto centre = spray + QPointF{land.random(-6, 6), land.random(-5, 5)};
      const auto pink = mix(rgb(0xff9ebd), rgb(0xfff0f5), land.random(0, 1));
      for (int petal = 0; petal < 5; ++petal)
        disc(land, centre + QTransform().rotate(petal * 72 + flower * 20).map(QPointF(0, 1.1)), 0.9, pink);
      disc(land, centre, 0.4, rgb(0xe8608a));
    }
  }
  for (int petal = 0; petal < 26; ++petal)
    oval(land, QPointF{land.random(5, 95), land.y(land.random(0.25, 0.95))}, 0.8, 0.45, rgb(0xffc2d6));
}

void dunes(Landscape& land) {
  land.band(0, 0.6, {0x6bb5cf, 0xffe3b8, 0xffc48a});
  land.sun(land.at(28, 0.34), 7, 0xfff1c9);
  land.hills(0.6, 10, 0xf5b57f, 0xffd6a1);
  land.hills(0.7, 9, 0xe8955f, 0xf7bd82);
  land.hills(0.79, 2, 0xd9784f, 0xeda066);
  // The camels come before the nearest dune, which may then overlap their feet.
  for (const double x : {46, 59, 72}) camel(land, land.at(x, 0.8), 1.15, 0x6b3a38);
  land.hills(1, 12, 0xb5573f, 0x8f4238);
}

void aurora(Landscape& land) {
  land.band(0, 0.75, {0x182461, 0x24558a, 0x3f9ea1});
  land.stars(120, 0.6);
  for (const QRgb colour : {0xb58cff, 0x5cffc2}) {
    const double phase = land.random(0, 6);
    // Each curtain is built from upright strips 0.5 wide at steps of 0.25. Neighbours overlap by
    // half, which leaves no gaps but also lays two strips over nearly every point, so the
    // opacities below add up.
    for (double x = 0; x < 100; x += 0.25) {
      // The hem swings by 8 units, about once across the picture, from a random phase, and climbs
      // 6 units towards the right. The top ripples faster, 23 to 29 units above it.
      const double hem = land.y(colour == 0x5cffc2 ? 0.44 : 0.3) + 8 * std::sin(x * 0.07 + phase) - x * 0.06;
      const double top = hem - 26 - 3 * std::sin(x * 0.6);
      land.fillRect(QRectF(x, top, 0.5, hem - top),
                    gradient({0, top}, {0, hem},
                             {rgb(colour, 0), rgb(colour, 0.06), rgb(colour, 0.18), rgb(colour, 0.42),
                              rgb(colour, 0)}));
    }
  }
  land.mountains(0.73, 19, 0x35528a, 0x24406e, true);
  land.forest(0.75, 6, 0x122447);
  land.lake(0.76, 0x1c4a73);
}

void coast(Landscape& land) {
  land.band(0, 0.6, {0x4fa8ed, 0xd9f2fc});
  land.clouds(4, 0.5, rgb(0xffffff, 0.92));
  land.band(0.6, 1, {0x2f8fd1, 0x3fc2d6, 0x9cebde});
  land.glitter(40, 0.6, 70, 0xffffff);
  land.save();
  // Moves the origin to the waterline, so the cliff and the lighthouse are in units from there and
  // keep their proportions. The restore below must come before the boat and the birds, which are
  // placed from the top again.
  land.translate(0, land.y(0.7));
  fill(land, "M44 20 L49 10 L54 8 L58 1 L101 -2 L101 26 Q70 28 44 20 Z", rgb(0x8a7f8f));
  fill(land, "M58 1 L62 12 L57 23 L44 20 L49 10 L54 8 Z M80 4 L86 15 L82 26 L74 25 L77 14 Z", rgb(0xa89ca3));
  fill(land, "M55 4 Q62 -6 101 -7 L101 6 Q76 9 55 4 Z", rgb(0x6fc27f));
  stroke(land, "M42 20.5 Q70 28.5 101 26.5", rgb(0xffffff, 0.8), 1.2);
  lighthouse(land, {76, 0}, 1.8);
  land.restore();
  sailingBoat(land, land.at(20, 0.7), 0.9, 0xe8605c, 0xffffff);
  land.birds(land.at(36, 0.3), 0xffffff);
}

void meadow(Landscape& land) {
  land.band(0, 0.55, {0x8cc4f5, 0xfff3dc});
  land.clouds(3, 0.36, rgb(0xffffff, 0.9));
  land.mountains(0.55, 17, 0x8fa8d9, 0xc9dce6, true);
  land.hills(0.6, 6, 0xb5dc8a, 0x8fc97a);
  windmill(land, land.at(70, 0.63), 1.5);
  land.hills(0.7, 6, 0x7fbf6b, 0x4f9e66);
  constexpr QRgb kPetals[] = {0xffffff, 0xffd95c, 0xff8fa8, 0xb9a1ff};
  for (int flower = 0; flower < 240; ++flower) {
    // Squaring crowds the flowers into the distance and, as depth grows with the index, paints
    // nearer ones over farther ones. Flower 120 gets depth 0.25, so its size is 0.525 and its
    // height 0.775. The divisor must stay 240.0, as whole-number division would give 0 for all of
    // them.
    const double depth = std::pow(flower / 240.0, 2);
    const double size = 0.25 + depth * 1.1;
    const auto centre = land.at(land.random(0, 100), 0.7 + depth * 0.3);
    line(land, centre, centre + QPointF(0.3, size * 4), rgb(0x3a8557), size * 0.25);
    for (int petal = 0; petal < 5; ++petal)
      disc(land, centre + QTransform().rotate(petal * 72).map(QPointF(0, size)), size * 0.75,
           rgb(kPetals[flower % 4]));
    disc(land, centre, size * 0.55, rgb(0xffb02e));
  }
}

void snowfall(Landscape& land) {
  land.band(0, 0.65, {0x7f96d6, 0xd6cdf0, 0xffe0dc});
  land.mountains(0.62, 25, 0x8f9cd1, 0xdcdff5, true);
  land.forest(0.67, 9, 0x7f93bf);
  land.hills(0.71, 5, 0xffffff, 0xd6e0f7);
  cabin(land, land.at(58, 0.8), 2, 0xffffff);
  land.hills(0.92, 7, 0xffffff, 0xdce5fa);
  for (const double x : {8, 21, 91}) land.pine(land.at(x, 0.92), land.random(22, 34), rgb(0x33587a));
  for (int flake = 0; flake < 130; ++flake) {
    const QPointF centre{land.random(0, 100), land.y(land.random(0, 1))};
    disc(land, centre, land.random(0.15, 0.55), rgb(0xffffff, 0.8));
  }
}

void milkyWay(Landscape& land) {
  land.band(0, 0.85, {0x050618, 0x0d1133, 0x211c4a});
  // Thirteen glows climb from the lower left at (12, 0.72) to the top at (96, 0), with every third
  // one pink, starting with the first.
  for (int n = 0; n <= 12; ++n)
    glow(land, land.at(12 + n * 7, 0.72 - n * 0.06), land.random(10, 19),
         rgb(n % 3 ? 0x7f86ff : 0xff9ed6, 0.16));
  land.stars(420, 0.8);
  // A shooting star: the line fades in from its tail at the upper left to a white head at the
  // lower right.
  line(land, land.at(16, 0.14), land.at(32, 0.22),
       gradient(land.at(16, 0.14), land.at(32, 0.22), {rgb(0xffffff, 0), Qt::white}), 0.35);
  land.hills(0.82, 9, 0x111333, 0x080a1f);
  land.forest(0.9, 11, 0x040512);
  tent(land, land.at(40, 0.94), 1.5);
}

// Needs kPhotoScenes entries, since a missing one would be a null pointer that paintPhoto calls.
// The order ties scenes to photo numbers.
constexpr void (*kScenes[kPhotoScenes])(Landscape&) = {
    lakeAtSunrise, seaAtSunset, cityAtDusk, balloons, mistyForest, blossoms,
    dunes,         aurora,      coast,      meadow,   snowfall,    milkyWay,
};

}  // namespace

// Five shapes against twelve scenes change the shape when a scene returns: photo 1 is square,
// photo 13 is wide. At a width of 1200, photo 2 is 1600 high and photo 3 is 900. Numbers must be
// at least 1.
QSize photoSize(int number, int width) {
  constexpr double kHeights[] = {1, 4.0 / 3, 3.0 / 4, 4.0 / 3, 1};
  return {width, qRound(width * kHeights[(number - 1) % std::size(kHeights)])};
}

QImage paintPhoto(int number, int width) {
  Landscape land(photoSize(number, width), number);
  kScenes[(number - 1) % kPhotoScenes](land);
  const auto photo = land.finish();
  // The division comes before the %, so photos 1 to 12 stay as painted, 13 to 24 are mirrored and
  // 25 to 36 are not.
  return (number - 1) / kPhotoScenes % 2 ? photo.mirrored(true, false) : photo;
}

}  // namespace vexa::localapi
