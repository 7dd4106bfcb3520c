#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"ic_mobile_2", "smartphone"},
    {"vexa_input_clear", "close", kWhite, kLightGrey},
    {"avatar_edit2", "edit", kWhite, kBlack},
    {"ic_profile_nav2", "chevron_right", kLightGrey},
    {"ic_ai_avatar", "auto_awesome", kViolet},
};

}  // namespace

std::span<const Icon> loginIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
