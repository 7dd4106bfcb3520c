#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"detail_send", "arrow_upward", kWhite, kBlack},
};

}  // namespace

std::span<const Icon> feedDetailIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
