/*
 * Paints small scenery objects from fixed outlines around a local origin at the foot, with up as
 * negative y. Every function opens a Placement, which shifts and scales the painter and puts it
 * back on return, so the caller's coordinates survive. Within a function the order of the calls is
 * the depth: later shapes cover earlier ones.
 */
#include "localapi/art/Landmarks.h"

namespace vexa::localapi {
namespace {

constexpr QRgb kLamp = 0xffd27a;
constexpr QRgb kBrick = 0xe8605c;
constexpr QRgb kTimber = 0x7a4f43;

// Moves the origin to a landmark's foot for as long as it lives.
class Placement {
 public:
  // Moving before scaling keeps the foot in the caller's units. At size 2 the boat's sail, 12
  // units high in its outline, rises 24 above the foot.
  Placement(QPainter& painter, QPointF foot, double size) : painter_(painter) {
    painter.save();
    painter.translate(foot);
    painter.scale(size, size);
  }
  // Also undoes the further moves and turns that pagoda and windmill make on the way.
  ~Placement() { painter_.restore(); }

 private:
  QPainter& painter_;
};

}  // namespace

void sailingBoat(QPainter& painter, QPointF foot, double size, QRgb hull, QRgb sail) {
  const Placement placement(painter, foot, size);
  // The shadow on the water precedes the hull, which then covers its upper part.
  oval(painter, {0, 0.3}, 6, 0.5, rgb(hull, 0.25));
  fill(painter, "M-5 -1.6 L5 -1.6 Q4 0 3 0 L-3.6 0 Z", rgb(hull));
  fill(painter, "M-.3 -12 Q-1.6 -6 -4.6 -2.3 L-.3 -2.3 Z M.4 -10.5 Q4 -6.5 4.2 -2.3 L.4 -2.3 Z", rgb(sail));
}

void balloon(QPainter& painter, QPointF foot, double size, QRgb colour) {
  const Placement placement(painter, foot, size);
  stroke(painter, "M-1.2 -3.2 L-.7 -1 M1.2 -3.2 L.7 -1", rgb(kTimber), 0.12);
  box(painter, {-0.9, -1.3, 1.8, 1.3}, 0.3, rgb(kTimber));
  // Three nested outlines in alternating colours leave vertical stripes, so they must go from the
  // widest to the narrowest.
  fill(painter, "M-1.3 -3 C-9.5 -10 -4.5 -15 0 -15 C4.5 -15 9.5 -10 1.3 -3 Z", rgb(colour));
  fill(painter, "M-.8 -3 C-5.6 -10 -3 -15 0 -15 C3 -15 5.6 -10 .8 -3 Z", rgb(0xfff6e8));
  fill(painter, "M-.3 -3 C-2 -10 -1.2 -15 0 -15 C1.2 -15 2 -10 .3 -3 Z", rgb(colour));
}

void lighthouse(QPainter& painter, QPointF foot, double size) {
  const Placement placement(painter, foot, size);
  fill(painter, "M-3 0 L-1.8 -16 L1.8 -16 L3 0 Z", gradient({-1, 0}, {3, 0}, {Qt::white, rgb(0xdde2f0)}));
  // The corners follow the taper of the tower: at y -6 its half width is 3 - 1.2 * 6 / 16 = 2.55.
  // A change to the tower's outline has to be carried over here.
  fill(painter, "M-2.78 -3 L-2.55 -6 L2.55 -6 L2.78 -3 Z M-2.3 -9.5 L-2.07 -12.5 L2.07 -12.5 L2.3 -9.5 Z",
       rgb(kBrick));
  box(painter, {-1.3, -19, 2.6, 3}, 0, rgb(kLamp));
  // The gallery overlaps the foot of the lamp room and the top of the tower, hiding the seam.
  box(painter, {-2.6, -16.6, 5.2, 0.8}, 0.3, rgb(0x3f4a70));
  fill(painter, "M-2.1 -18.8 L0 -21.2 L2.1 -18.8 Z", rgb(kBrick));
}

void cabin(QPainter& painter, QPointF foot, double size, QRgb roof) {
  const Placement placement(painter, foot, size);
  glow(painter, {0, -1}, 11, rgb(kLamp, 0.45));
  // The chimney is drawn before the walls and the roof, whose stroke covers its lower end.
  box(painter, {2, -9.4, 1.3, 3.5}, 0, rgb(kTimber));
  fill(painter, "M-4.6 0 L-4.6 -5 L0 -9 L4.6 -5 L4.6 0 Z", rgb(0xb5584b));
  stroke(painter, "M-5.6 -4.4 L0 -9.2 L5.6 -4.4", rgb(roof), 1.4);
  box(painter, {-3.1, -3.9, 2.3, 2.1}, 0.2, rgb(kLamp));
  box(painter, {0.8, -3.9, 2.1, 3.9}, 0.2, rgb(0x5a352f));
}

void tent(QPainter& painter, QPointF foot, double size) {
  const Placement placement(painter, foot, size);
  glow(painter, {0, -2}, 12, rgb(0xffa64d, 0.45));
  fill(painter, "M-6 0 Q-2 -3.6 0 -7.4 Q2 -3.6 6 0 Z", rgb(0xff9a4d));
  fill(painter, "M-2 0 Q-.5 -2.4 0 -5.6 Q.5 -2.4 2 0 Z", rgb(0xffeeb8));
}

void pagoda(QPainter& painter, QPointF foot, double size, QRgb colour) {
  const Placement placement(painter, foot, size);
  // Each storey shrinks the coordinates for the next, so the steps shrink too: 4.4, 3.96, 3.56 and
  // so on, about 18 in all. With the spire the tower is some 21.6 units high. The walls start at y
  // 1, below the storey's own foot, to overlap the roof underneath.
  for (int storey = 0; storey < 5; ++storey) {
    fill(painter,
         "M-3 1 L-3 -2.4 Q-5 -2.4 -5.8 -3.8 Q-3.4 -3.4 -2 -5 L2 -5 Q3.4 -3.4 5.8 -3.8 Q5 -2.4 3 -2.4 L3 1 Z",
         rgb(colour));
    painter.translate(0, -4.4);
    painter.scale(0.87, 0.9);
  }
  fill(painter, "M-2 0 L0 -6 L2 0 Z", rgb(colour));
}

// Body, neck and legs overlap freely, since a single opaque colour turns them into one silhouette.
void camel(QPainter& painter, QPointF foot, double size, QRgb colour) {
  const Placement placement(painter, foot, size);
  fill(painter, "M-3.6 -4 Q-3.4 -7.6 -1.2 -5.8 Q.4 -7.8 1.8 -5 Q2 -3 0 -3 L-2 -3 Z", rgb(colour));
  stroke(painter, "M1.4 -4.2 Q3.6 -3.8 3.6 -6.6 L4.8 -6.5", rgb(colour), 0.9);
  stroke(painter, "M-3 -4 L-3.4 0 M-2.4 -4 L-1.8 0 M.6 -4 L.2 0 M1.2 -4 L2 0", rgb(colour), 0.45);
}

void windmill(QPainter& painter, QPointF foot, double size) {
  const Placement placement(painter, foot, size);
  fill(painter, "M-3 0 L-1.8 -10 L1.8 -10 L3 0 Z", rgb(0xfff6e8));
  fill(painter, "M-2.3 -9.8 Q0 -14 2.3 -9.8 Z M-.8 0 L-.8 -2 Q0 -3 .8 -2 L.8 0 Z", rgb(kBrick));
  // The origin moves to the hub so that the sails turn about it. Each is drawn pointing up after
  // another quarter turn, which puts them at 115, 205, 295 and 385 degrees.
  painter.translate(0, -10);
  painter.rotate(25);
  for (int sail = 0; sail < 4; ++sail) {
    painter.rotate(90);
    fill(painter, "M-.15 0 L-.15 -8 L1.6 -8 L1.3 -2 L.15 -2 L.15 0 Z", rgb(kTimber));
  }
}

}  // namespace vexa::localapi
