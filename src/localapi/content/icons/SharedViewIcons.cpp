#include "localapi/content/icons/Icon.h"

namespace vexa::localapi {
namespace {

constexpr Icon kIcons[] = {
    {"memory_film", "movie_filter", kWhite, kViolet, 0.25},
};

}  // namespace

std::span<const Icon> sharedViewIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
