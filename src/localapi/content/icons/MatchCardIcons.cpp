#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"match_chat", "chat_bubble", kWhite},
};

}  // namespace

std::span<const Icon> matchCardIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
