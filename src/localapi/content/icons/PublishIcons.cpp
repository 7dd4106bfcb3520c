/*
 * Supplies the publishing pictures as a constant table of font glyphs without grounds, which
 * paintIcon() therefore draws at the full 48 points.
 */
#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"vexa_publish_location_img", "place"},           {"vexa_publish_lication_close", "close", kGrey},
    {"vexa_publish_retry_select", "cached", kWhite},  {"vexa_publish_tab_img_camera", "photo_camera"},
    {"vexa_publish_tab_img_select", "photo_library"},
};

}  // namespace

std::span<const Icon> publishIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
