#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"avatar_reshoot", "photo_camera", kWhite, kBlack},
};

}  // namespace

std::span<const Icon> avatarIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
