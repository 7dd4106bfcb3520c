/*
 * A table of one picture, a black school glyph at the default size.
 */
#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"school_cap", "school"},
};

}  // namespace

std::span<const Icon> schoolSearchIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
