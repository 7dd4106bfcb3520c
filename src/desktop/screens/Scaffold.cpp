/*
 * Supplies the layout and styling that the screens share. The titled bodies add a whole column to
 * the window but return just its inner part, to which the caller adds its content. The other
 * builders return views that are not attached yet, and a caller can chain further settings to
 * replace the ones made here, as the discover tab does with a card's margin and padding.
 */
#include "desktop/screens/Scaffold.h"

#include "host/ui/Scroller.h"

namespace vexa::desktop {
namespace {

using namespace theme;

constexpr double kButtonHeight = 52;

Ref<LinearLayout> bodyUnderTitle(Window& window, std::string_view title, std::string_view arrowPicture) {
  const auto& ui = window.ui();
  // The weight lets the body take the height between the title bar and the bottom padding, which
  // keeps content clear of the home indicator.
  const auto body = ui.column()->width(kMatch)->weight(1);
  window.addView(ui.column()
                     ->fillParent()
                     ->bgColor(kGround)
                     ->padding({.bottom = window.phone().device.homeIndicatorHeight})
                     ->addViews({titleBar(window, ui.label(title)->textColor(kInk), arrowPicture), body}));
  return body;
}

}  // namespace

Action closing(Window& window) {
  return window.bound([&window] { window.close(); });
}

// Takes a label and not a text, so that the caller can keep it and change it later, as the photo
// browser does with its position. The colour is the caller's too; font and place are set here.
Ref<View> titleBar(Window& window, const Ref<Label>& title, std::string_view arrowPicture) {
  const auto& ui = window.ui();
  const auto& device = window.phone().device;
  const auto arrow = ui.image(arrowPicture)->size(52, 44)->padding(Insets::xy(16, 12));
  return ui.view()
      ->size(kMatch, device.navBarHeight)
      ->marginTop(device.statusBarHeight)
      ->addViews({
          // The width limit keeps a long title off the arrow: on a screen 360 wide, 240 in the
          // centre leaves 60 on each side, and the arrow takes 52.
          title->font(kStrong, 17)->gravity(Gravity::Center)->maxWidth(240),
          arrow->gravity(Gravity::CenterY)->hidden(arrowPicture.empty())->onClick(closing(window)),
      });
}

Ref<LinearLayout> titledBody(Window& window, std::string_view title) {
  return bodyUnderTitle(window, title, "back_black");
}

Ref<LinearLayout> titledBodyWithoutBack(Window& window, std::string_view title) {
  // Leaving out the arrow would still let the system's back action through; the empty handler
  // takes that over.
  window.onBack([] {});
  return bodyUnderTitle(window, title, {});
}

Ref<LinearLayout> card(const Ui& ui) {
  return ui.column()
      ->width(kMatch)
      ->margin({12, kGutter, 0, kGutter})
      ->padding(Insets::all(20))
      ->bgColor(kCard)
      ->cornerRadius(kCardRadius);
}

Ref<Label> mainButton(const Ui& ui, std::string_view text) {
  return ui.label(text)
      ->font(kStrong, 16)
      ->textColor(kCard)
      ->textAlign(TextAlign::Center)
      ->size(kMatch, kButtonHeight)
      ->bgColor(kInk)
      ->cornerRadius(16);
}

Ref<Label> remark(const Ui& ui, std::string_view text) {
  return ui.label(text)
      ->font(kRegular, 13)
      ->textColor(kSoftInk)
      ->textAlign(TextAlign::Center)
      ->lines(0)
      ->width(kMatch);
}

Ref<View> scrollingColumn(const Ui& ui, std::initializer_list<Child> content) {
  // The weight works only inside a column such as a titled body. The inner column has none, so it
  // can grow past the visible part.
  return ui.scrollView()->width(kMatch)->weight(1)->addView(ui.column()->width(kMatch)->addViews(content));
}

Ref<LinearLayout> noticeCard(const Ref<View>& picture, const Ref<Label>& headline) {
  // The Ui comes from the picture's own stage, which spares a window parameter. The top margin and
  // gravity of the picture, and the font, colour and margins of the headline, are overwritten
  // here.
  return card(Ui(picture->stage()))
      ->addViews({
          picture->marginTop(20)->gravity(Gravity::CenterX),
          headline->font(kStrong, 18)
              ->textColor(kInk)
              ->margin({.top = 20, .bottom = 8})
              ->gravity(Gravity::CenterX),
      });
}

Registry::Entry entryOf(void (*build)(Window&)) {
  return [build](Window& window) {
    build(window);
    // There is no screen object to hand back, unlike in the class version, so the views and
    // callbacks have to hold on to whatever they use.
    return nullptr;
  };
}

}  // namespace vexa::desktop
