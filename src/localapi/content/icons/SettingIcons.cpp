/*
 * Supplies a settings arrow and the two states of a toggle switch as a constant table.
 */
#include "localapi/content/icons/Icon.h"
#include "localapi/content/icons/Illustrations.h"

namespace vexa::localapi {
namespace {

template <bool on>
void toggle(QPainter& painter) {
  box(painter, {0, 1.5, 55, 32}, 16, rgb(on ? kBlack : 0xe3e3e6));
  // The knob's two places mirror each other: 16 - 13 = 3 points from the left edge, 55 - 39 - 13 =
  // 3 from the right.
  disc(painter, {on ? 39.0 : 16.0, 17.5}, 13, Qt::white);
}

constexpr Icon kIcons[] = {
    {"setting_arrow", "chevron_right", kLightGrey},
    {.name = "switch_on", .size = {55, 35}, .paint = toggle<true>},
    {.name = "switch_off", .size = {55, 35}, .paint = toggle<false>},
};

}  // namespace

std::span<const Icon> settingIcons() {
  return kIcons;
}

}  // namespace vexa::localapi
