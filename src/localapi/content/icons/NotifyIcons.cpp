#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"notify_bell", "notifications_active", kViolet},
};

}  // namespace

std::span<const Icon> notifyIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
