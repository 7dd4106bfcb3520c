/*
 * A table of one picture for an empty notice list: a notification glyph on the shared state
 * backdrop.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

void noNotices(QPainter& painter) {
  stateWithGlyph(painter, "notifications");
}

constexpr Icon kIcons[] = {
    {.name = "notify_empty", .size = kStateSize, .paint = noNotices},
};

}  // namespace

std::span<const Icon> notifyIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
