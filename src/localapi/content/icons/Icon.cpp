/*
 * Gathers the icon tables, finds an icon by name and paints it. findIcon() walks a list that
 * allIcons() builds anew on each call. The pointers lead into the tables themselves, so they last
 * as long as those do.
 */
#include "localapi/content/icons/Icon.h"

#include "localapi/art/Drawing.h"

namespace vexa::localapi {
namespace {

constexpr int kPixelsPerPoint = 3;
constexpr double kGlyphOnGround = 0.6;

}  // namespace

std::vector<const Icon*> allIcons() {
  std::vector<const Icon*> icons;
  for (const auto table : {commonIcons(), sharedViewIcons(), hostIcons(), loginIcons(), settingIcons(),
                           publishIcons(), feedDetailIcons(), notifyIcons(), profileIcons(), matchCardIcons(),
                           avatarIcons(), schoolSearchIcons()}) {
    for (const auto& icon : table) icons.push_back(&icon);
  }
  return icons;
}

const Icon* findIcon(std::string_view name) {
  for (const auto* icon : allIcons()) {
    if (icon->name == name) return icon;
  }
  return nullptr;
}

QImage paintIcon(const Icon& icon) {
  Sheet sheet(icon.size * kPixelsPerPoint, icon.size.width());
  const QRectF bounds({}, icon.size);
  // Painted from back to front: ground, illustration, glyph. A ground of 0 or an empty glyph skips
  // that layer.
  if (icon.ground) box(sheet, bounds, bounds.height() * icon.corner, QColor::fromRgba(icon.ground));
  if (icon.paint) icon.paint(sheet);
  if (!icon.glyph.empty()) {
    const double usualFit = icon.ground ? kGlyphOnGround : 1;
    // On a ground, a 48-point icon gets a glyph of 48 * 0.6 = 28.8 points; a fit of 0.25 makes it
    // 12.
    const double side = std::min(bounds.width(), bounds.height()) * (icon.fit > 0 ? icon.fit : usualFit);
    sheet.fillPath(glyph(icon.glyph, bounds.center(), side), QColor::fromRgba(icon.colour));
  }
  return sheet.finish();
}

}  // namespace vexa::localapi
