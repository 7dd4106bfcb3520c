/*
 * Makes the page's text buttons as plain labels. The two wide ones share one builder and differ
 * only in colours, while the outlined one is styled separately and gets its size from the caller.
 */
#include "pages/view/Buttons.h"

#include "pages/util/ColorDefine.h"
#include "pages/util/SystemDefine.h"

namespace vexa {
namespace {

constexpr double kHeight = 56;
constexpr double kRadius = 20;
constexpr double kOutlinedRadius = 15;
constexpr double kDisabledAlpha = 0.3;

// Sets everything but the colours, which each caller must add. The width follows the parent; a
// caller can still override the height on the returned label.
Ref<Label> button(const Ui& ui, std::string_view text, Action onClick) {
  return ui.label(text)
      ->font(PF_MEDIUM, 16)
      ->textAlign(TextAlign::Center)
      ->size(kMatch, kHeight)
      ->cornerRadius(kRadius)
      ->onClick(std::move(onClick));
}

}  // namespace

Ref<Label> primaryButton(const Ui& ui, std::string_view text, Action onClick) {
  return button(ui, text, std::move(onClick))->bgColor(DARK_0)->textColor(WHITE);
}

Ref<Label> secondaryButton(const Ui& ui, std::string_view text, Action onClick) {
  return button(ui, text, std::move(onClick))->bgColor(WHITE_240)->textColor(DARK_0);
}

Ref<Label> outlinedButton(const Ui& ui, std::string_view text, Size size, double fontSize) {
  return ui.label(text)
      ->font(PF_REGULAR, fontSize)
      ->textColor(DARK_0)
      ->textAlign(TextAlign::Center)
      ->size(size.width, size.height)
      ->gravity(Gravity::CenterY)
      ->cornerRadius(kOutlinedRadius)
      ->border(0.5, white(0, 0.2));
}

void setButtonEnabled(View& button, bool enabled) {
  // Enabling sets the opacity to 1, so any other opacity the button had is lost.
  button.enabled(enabled)->alpha(enabled ? 1 : kDisabledAlpha);
}

}  // namespace vexa
