/*
 * Supplies the frame that the wheel pickers share: equal wheels, the card around them, a confirm
 * button and the saving step. A picker builds its wheels with `wheel`, passes them to `wheelCard`,
 * and ends with `saveThen`, which decides when the result is reported.
 */
#include "pages/login/common/WheelSheet.h"

#include "pages/login/common/LoginViews.h"
#include "pages/model/OwnProfile.h"
#include "pages/view/Buttons.h"

namespace vexa::login {
namespace {

constexpr double kRowHeight = 42;
// An odd count puts one row exactly in the middle, where the band of `wheelCard` lies.
constexpr int kRowsShown = 5;
// What the three wheels leave of the screen's width.
constexpr double kBesideWheels = 80;

}  // namespace

void WheelSheet::autoInit() {
  BottomSheet::autoInit(bound([this] { window().close(Transition::None); }));
}

// On a screen 390 wide each wheel is (390 - 80) / 3 = 103.3 wide and 42 * 5 = 210 high. The card's
// margins and padding take 64 of the 80.
Ref<Wheel> WheelSheet::wheel(double fontSize) const {
  return ui()
      .wheel()
      ->size((context().kScreenWidth - kBesideWheels) / 3, kRowHeight * kRowsShown)
      ->rowHeight(kRowHeight)
      ->font(PF_MEDIUM, fontSize)
      ->textColors(DARK_0, white(0, 0.3));
}

Ref<View> WheelSheet::wheelCard(std::initializer_list<Child> wheels) const {
  const auto band = ui().view()->size(kMatch, kRowHeight)->bgColor(PAGE_COLOR)->cornerRadius(12);
  // The band is added first so that it lies behind the wheels' text.
  return ui()
      .view()
      ->width(kMatch)
      ->margin({20, kPageMargin, 0, kPageMargin})
      ->padding(Insets::xy(12, 8))
      ->bgColor(WHITE)
      ->cornerRadius(kBarRadius)
      ->addViews({band->gravity(Gravity::CenterY), ui().row()->gravity(Gravity::CenterX)->addViews(wheels)});
}

Ref<View> WheelSheet::confirmButton(Action onClick) const {
  return primaryButton(ui(), "确认", std::move(onClick))
      ->margin({20, kPageMargin, bottomMargin(context()), kPageMargin});
}

void WheelSheet::saveThen(const Map& fields, Action report) {
  // During registration nothing is sent from here; the value only goes back to the form.
  if (!context().IS_UPDATE) return report();
  editProfile(context(), fields, bound([this, report](const Answer& answer) {
                // A failed save reports nothing, so the form does not show a value that the server
                // refused.
                if (!answer.success) return;
                context().Toast("保存成功");
                report();
              }));
}

}  // namespace vexa::login
