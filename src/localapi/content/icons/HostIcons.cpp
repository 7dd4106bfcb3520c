/*
 * Supplies the host pictures as a constant table. Most entries name a font glyph; two carry a
 * paint function instead, for a shutter button and a fan of three portrait cards. paintIcon()
 * calls these with a painter that works in points, so their coordinates have to fit the size in
 * the table.
 */
#include "localapi/art/Drawing.h"
#include "localapi/art/Portrait.h"
#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

// A card of the hand that the discovery tab holds out, turned about a point below it.
void friendCard(QPainter& painter, double degrees, int portrait) {
  painter.save();
  // The pivot lies 100 points below the 300-point picture and the card's centre 250 above the
  // pivot: at 0 degrees it sits at (150, 150), at 14 about 60 points further right.
  painter.translate(150, 400);
  painter.rotate(degrees);
  painter.translate(0, -250);
  box(painter, {-68, -90, 136, 188}, 22, rgb(0x6a4bd6, 0.07));
  box(painter, {-66, -92, 132, 184}, 20, Qt::white);
  QBrush face(paintPortrait(portrait, 348));
  // Shrinks the 348-pixel portrait to 116 points and moves it to the box's corner, since a brush
  // starts from the origin and not from the shape it fills.
  face.setTransform(QTransform::fromTranslate(-58, -84).scale(1 / 3.0, 1 / 3.0));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  box(painter, {-58, -84, 116, 116}, 14, face);
  line(painter, {-50, 52}, {4, 52}, rgb(0xd9d6e8), 8);
  line(painter, {-50, 70}, {-18, 70}, rgb(0xeceaf4), 8);
  painter.fillPath(glyph("favorite", {42, 61}, 24), rgb(kRed));
  painter.restore();
}

void nearby(QPainter& painter) {
  glow(painter, {150, 150}, 150, rgb(0xffffff, 0.9));
  friendCard(painter, -14, 3);
  friendCard(painter, 14, 5);
  // Drawn last, so that the upright card covers the two tilted ones.
  friendCard(painter, 0, 2);
  sparkle(painter, {252, 38}, 14, rgb(0xffc857));
  sparkle(painter, {46, 44}, 9, rgb(kViolet));
  sparkle(painter, {214, 282}, 8, rgb(kPink));
}

void shutter(QPainter& painter) {
  ring(painter, {36, 36}, 33, Qt::white, 4);
  disc(painter, {36, 36}, 27, Qt::white);
}

constexpr Icon kIcons[] = {
    {"host_tab_discover", "explore", kLightGrey},
    {"host_tab_discover_on", "explore"},
    {"host_tab_publish", "add_circle", kLightGrey},
    {"host_tab_notices", "notifications", kLightGrey},
    {"host_tab_notices_on", "notifications"},
    {"host_tab_me", "person", kLightGrey},
    {"host_tab_me_on", "person"},
    {"host_permissions", "tune", kGrey},
    {"host_message", "chat_bubble", kWhite, kGreen, 0.25},
    {"host_real_avatar", "verified", kWhite, kViolet, 0.3},
    {"host_web", "language", kWhite, kBlue, 0.28},
    {.name = "host_shutter", .size = {72, 72}, .paint = shutter},
    {.name = "host_nearby", .size = {300, 300}, .paint = nearby},
};

}  // namespace

std::span<const Icon> hostIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
