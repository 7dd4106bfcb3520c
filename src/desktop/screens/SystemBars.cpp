/*
 * Paints the bars straight onto a canvas from the device's measures and the style that the top
 * page asks for. Only the carrier's laid-out name is kept between paints; the battery and the
 * signal are drawn afresh from fixed shapes.
 */
#include "desktop/screens/SystemBars.h"

#include "desktop/screens/Theme.h"
#include "host/navigation/Window.h"

namespace vexa::desktop {
namespace {

constexpr auto kCarrier = "中国移动";
constexpr Size kHomeIndicator{134, 5};
constexpr int kSignalBars = 4;

// Both end at `right`, and are centred on its height.

void paintBattery(Canvas& canvas, Point right, Color ink) {
  // With `right.x` at 368 the shell spans 343 to 365 and the cap 366 to 367.5.
  const Rect shell{right.x - 25, right.y - 5.5, 22, 11};
  canvas.stroke(shell, Corners::all(3), 1, ink.withAlpha(0.4));
  canvas.fill(shell.inset(Insets::all(2)), Corners::all(1.5), ink);
  canvas.fill({shell.right() + 1, right.y - 2, 1.5, 4}, {0, 1, 1, 0}, ink.withAlpha(0.4));
}

void paintSignal(Canvas& canvas, Point right, Color ink) {
  for (int bar = 0; bar < kSignalBars; ++bar) {
    // Drawn from the right, tallest first: heights 11, 8.5, 6, 3.5, all standing on the same
    // bottom edge, 5.5 below the middle.
    const double height = 11 - 2.5 * bar;
    canvas.fill({right.x - 3 - 4.5 * bar, right.y + 5.5 - height, 3, height}, Corners::all(1), ink);
  }
}

}  // namespace

void SystemBars::paint(Canvas& canvas) {
  const auto& device = phone_.device;
  const auto top = phone_.navigator.top();
  const auto ink = top && top->statusBarStyle() == StatusBarStyle::Light ? theme::kCard : theme::kInk;
  // The layout carries its colour, so it is made again when the ink changes. The exchange stands
  // first so that the new ink is stored at every paint; `!name_` covers the first one, when the
  // inks may happen to match.
  if (std::exchange(ink_, ink) != ink || !name_) {
    const TextStyle style{.font = {theme::kStrong, device.isIos() ? 13.0 : 11.0}, .color = ink};
    name_ = phone_.screen.graphics().layOut({{kCarrier}}, style, kUnbounded);
  }

  const double middle = device.statusBarHeight / 2;
  const double inset = device.isIos() ? 26 : 14;
  canvas.drawText(name_, {inset, middle - name_->size().height / 2});
  paintBattery(canvas, {device.screenWidth - inset + 4, middle}, ink);
  // On an iOS screen 390 wide the signal ends at 336, which leaves 7 before the battery's shell at
  // 343.
  paintSignal(canvas, {device.screenWidth - inset - 28, middle}, ink);

  if (device.homeIndicatorHeight > 0) {
    canvas.fill(
        {(device.screenWidth - kHomeIndicator.width) / 2, device.screenHeight - 8 - kHomeIndicator.height,
         kHomeIndicator.width, kHomeIndicator.height},
        Corners::all(kHomeIndicator.height), Color::grey(110, 0.6));
  }
}

}  // namespace vexa::desktop
