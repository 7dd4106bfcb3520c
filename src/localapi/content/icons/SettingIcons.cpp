#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"setting_arrow", "chevron_right", kLightGrey},
};

}  // namespace

std::span<const Icon> settingIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
