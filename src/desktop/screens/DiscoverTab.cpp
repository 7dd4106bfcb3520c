/*
 * Stacks a top bar, a tall card and a low card in a column, and turns taps on them into newly
 * opened windows. The card builders share opening(), which fixes the target while the views are
 * built and leaves only the opening for the tap. Nothing here keeps state: the actions hold a
 * reference to the window and their target.
 */
#include "desktop/screens/DiscoverTab.h"

#include "desktop/screens/SystemSettings.h"

namespace vexa::desktop {
namespace {

using namespace theme;

constexpr auto kMatchCard = "matchcard/index.lua?gotoType=1";
constexpr auto kRealAvatarPrompt = "matchcard/AvatarErrorCodeConfirmPage.lua?gotoType=1";
constexpr Gradient kDusk{{226, 222, 255}, {255, 232, 241}};

// `parameters` is used only during this call, so a temporary map will do. The window is held by
// reference and has to outlive the action.
Action opening(Window& window, std::string_view page, const Map& parameters = {}) {
  return window.bound(
      [&window, target = window.phone().navigator.gotoPage(page, parameters)] { window.open(target); });
}

// A desktop has no system settings of the phone's to go to, so their stand-in is reached from here.
Ref<View> topBar(Window& window) {
  const auto& ui = window.ui();
  const auto openSettings =
      window.bound([&window] { window.open(Goto{DeskPushPermission::kSettingsAction}.toString()); });
  return ui.view()->width(kMatch)->addViews({
      ui.image("logo")->size(78, 50)->marginLeft(18),
      ui.image("host_permissions")
          ->size(50, 50)
          ->padding(Insets::all(13))
          ->marginRight(8)
          ->gravity(Gravity::Right)
          ->onClick(openSettings),
  });
}

Ref<View> nearbyCard(Window& window) {
  const auto& ui = window.ui();
  // The weight gives this card the height that the bar and the other card leave in the tab's
  // column. The picture inside has a weight too, so spare height ends up in the picture and not
  // between the texts.
  return card(ui)->weight(1)->gradient(kDusk)->addViews({
      ui.image("host_nearby")->width(kMatch)->weight(1),
      ui.label("遇见附近的人")->font(kStrong, 22)->textColor(kInk)->marginTop(12)->gravity(Gravity::CenterX),
      remark(ui, "每一张卡片，都是一位离你不远的新朋友")->marginTop(6),
      mainButton(ui, "抽一张")->marginTop(24)->onClick(opening(window, kMatchCard, {{"source", "main"}})),
  });
}

Ref<View> realAvatarCard(Window& window) {
  const auto& ui = window.ui();
  // A card has no bottom margin of its own; this one is the last in the column and needs one to
  // stand clear of what follows.
  return card(ui)
      ->padding(Insets::all(16))
      ->marginBottom(kGutter)
      ->onClick(opening(window, kRealAvatarPrompt))
      ->addView(ui.row()->width(kMatch)->addViews({
          ui.image("host_real_avatar")->size(44, 44),
          ui.column()
              ->weight(1)
              ->marginLeft(12)
              ->gravity(Gravity::CenterY)
              ->addViews({
                  ui.label("真人专区")->font(kStrong, 16)->textColor(kInk),
                  ui.label("认识更多真实的朋友")->font(kRegular, 13)->textColor(kSoftInk),
              }),
          ui.image("arrow_right")->size(22, 22)->gravity(Gravity::CenterY),
      }));
}

}  // namespace

Ref<View> discoverTab(Window& window) {
  const auto& ui = window.ui();
  // There is no title bar here to make room for the status bar, so the padding does it.
  return ui.column()
      ->fillParent()
      ->padding({.top = window.phone().device.statusBarHeight})
      ->addViews({
          topBar(window),
          nearbyCard(window)->marginTop(4),
          realAvatarCard(window),
      });
}

}  // namespace vexa::desktop
