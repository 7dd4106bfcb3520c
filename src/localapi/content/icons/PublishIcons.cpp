#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"publish_add_photo", "add_a_photo", kGrey},
};

}  // namespace

std::span<const Icon> publishIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
