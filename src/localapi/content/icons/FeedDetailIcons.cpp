/*
 * A constant table of feed detail pictures, handed out as a span that allIcons() joins with the
 * others; one entry paints an empty state, the rest are font glyphs.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

void noComments(QPainter& painter) {
  stateWithGlyph(painter, "forum");
}

constexpr Icon kIcons[] = {
    {"like", "favorite", kRed},
    {"unlike", "favorite_border"},
    {"f_location", "place", kGrey},
    {"1677656730523-more", "more_horiz"},
    {"more_comments", "expand_more", kGrey},
    {.name = "detail_no_comments", .size = kStateSize, .paint = noComments},
};

}  // namespace

std::span<const Icon> feedDetailIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
