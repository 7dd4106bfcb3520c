/*
 * Builds a banner, places it out of sight above the screen, slides it into place, and after a
 * delay slides it out and takes it off the root view.
 */
#include "desktop/screens/SmsBanner.h"

#include <fmt/format.h>

#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {
namespace {

using namespace theme;

constexpr double kSecondsShown = 8;
// Must clear the top margin plus the banner's height: under a 44 high status bar it begins at 48,
// and 14 of padding around a 38 picture makes it at least 66 high, so it ends at 114 or a little
// lower.
constexpr Point kAboveTheScreen{0, -150};
constexpr Timing kArriving{.duration = 0.3, .easing = Easing::Out};
constexpr Timing kLeaving{.duration = 0.3, .easing = Easing::In};

Ref<View> bannerWith(const Ui& ui, std::string_view code) {
  return ui.row()
      ->width(kMatch)
      ->padding(Insets::all(14))
      ->bgColor(kCard)
      ->cornerRadius(kCardRadius)
      ->shadow(Shadow{Color::grey(0, 0.16), 18, {0, 6}})
      ->touchable(false)
      ->addViews({
          ui.image("host_message")->size(38, 38)->gravity(Gravity::CenterY),
          ui.column()->weight(1)->marginLeft(12)->addViews({
              ui.label("信息")->font(kStrong, 14)->textColor(kInk),
              ui.label(fmt::format("【Vexa】你的短信码是 {}", code))->font(kRegular, 14)->textColor(kInk),
          }),
      });
}

}  // namespace

void showSmsBanner(Phone& phone, std::string_view code) {
  const auto banner = bannerWith(phone.screen.ui(), code);
  banner->margin({phone.device.statusBarHeight + 4, 10, 0, 10})->offset(kAboveTheScreen.x, kAboveTheScreen.y);
  phone.screen.root().addView(banner);
  banner->animateTo({.offset = Point()}, kArriving);

  const auto remove = banner->bound([view = banner.get()] { view->removeFromSuper(); });
  // The delay counts from the call, not from the end of the arrival: of the 8 seconds 0.3 go to
  // sliding in, and the banner is removed only when the leaving animation has ended, at about 8.3.
  phone.scope->delay(kSecondsShown, banner->bound([view = banner.get(), remove] {
    view->animateTo({.offset = kAboveTheScreen}, kLeaving, remove);
  }));
}

}  // namespace vexa::desktop
