#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"profile_lock", "lock", kWhite},
};

}  // namespace

std::span<const Icon> profileIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
