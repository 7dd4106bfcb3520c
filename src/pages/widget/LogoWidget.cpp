/*
 * Builds a centred row with either two letter images or one square logo, and keeps the first image
 * in `y`.
 */
#include "pages/widget/LogoWidget.h"

namespace vexa {

void LogoWidget::autoInit() {
  contentView = ui().row()->gravity(Gravity::CenterX);
  if (context().package.sharedViews.earlierSignUp) {
    y = icon("logo_letter_first.png")->size(28, 43);
    contentView->addViews({y, icon("logo_letter_second.png")->size(43, 43)});
  } else {
    y = icon("ic_vexa_login_logo.png")->size(70, 70);
    contentView->addView(y);
  }
}

}  // namespace vexa
