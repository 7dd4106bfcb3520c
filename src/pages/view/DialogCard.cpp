/*
 * Builds the whole dialog in one pass from its spec, with the card as a child of the dimming view.
 * The handlers go to the buttons as given; nothing is added here that closes the dialog after a
 * tap.
 */
#include "pages/view/DialogCard.h"

#include "pages/view/Buttons.h"
#include "pages/view/DimLayer.h"

namespace vexa {
namespace {

constexpr double kSideMargin = 35;
constexpr double kRadius = 25;
constexpr double kButtonHeight = 50;
constexpr double kButtonGap = 10;
constexpr double kTextGap = 14;

}  // namespace

void DialogCard::autoInit(Spec spec) {
  titleLabel = label(spec.title, 18, DARK_0, PF_MEDIUM)->gone(spec.title.empty());
  messageLabel = label(spec.message, 15, white(0, 0.7))->lineSpacing(3)->gone(spec.message.empty());
  for (const auto& text : {titleLabel, messageLabel}) {
    // Zero lines sets no limit, so long texts wrap.
    text->width(kMatch)->lines(0)->textAlign(TextAlign::Center)->marginBottom(kTextGap);
  }

  cancelButton = secondaryButton(ui(), spec.cancel.text, std::move(spec.cancel.onClick));
  confirmButton = primaryButton(ui(), spec.confirm.text, std::move(spec.confirm.onClick));
  const auto buttons = ui().row()->width(kMatch)->marginTop(10)->addViews({
      // Replaces the builder's height of 56 with 50.
      cancelButton->height(kButtonHeight),
      confirmButton->height(kButtonHeight)->marginLeft(kButtonGap),
  });

  card = ui().column()
             ->width(context().kScreenWidth - 2 * kSideMargin)
             ->gravity(Gravity::Center)
             ->padding({30, 20, 20, 20})
             ->bgColor(WHITE)
             ->cornerRadius(kRadius)
             ->swallowsTouches()
             ->addViews({titleLabel, messageLabel, buttons});
  // The card swallows its touches, so tapping it does not set off `onTapOutside` on its parent.
  contentView = dimLayer(ui(), std::move(spec.onTapOutside))->addView(card);
}

void DialogCard::setMessage(RichText message) {
  // The label is gone if the spec had no message, so it must be brought back here.
  messageLabel->richText(std::move(message))->gone(false);
}

}  // namespace vexa
