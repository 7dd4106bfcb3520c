/*
 * Builds the bars and texts that the login pages share. `signInBar` composes two `actionText`
 * labels and hands them to `actionBar`, which supplies the frame, the shadow and the tap.
 */
#include "pages/login/common/LoginViews.h"

namespace vexa::login {

Ref<NavWidget> topBar(PageContext& context, std::string_view title) {
  const auto bar = make<NavWidget>(context, title);
  bar->contentView->margin({context.kStatusBarHeight, 15, 0, 15});
  bar->title->font(PF_MEDIUM, 18);
  bar->other->hidden(true);
  return bar;
}

Ref<View> actionBar(const Ui& ui, const Ref<View>& content, Action onClick) {
  // The tap belongs to the whole bar, and the content is centred here, so callers need not set its
  // gravity.
  return ui.view()
      ->size(kMatch, kBarHeight)
      ->margin(Insets::xy(kPageMargin, 0))
      ->bgColor(WHITE)
      ->cornerRadius(kBarRadius)
      ->border(0.5, white(0, 0.1))
      ->shadow(Shadow{white(0, 0.07), 18, {0, 6}})
      ->onClick(std::move(onClick))
      ->addView(content->gravity(Gravity::Center));
}

Ref<Label> actionText(const Ui& ui, std::string_view text) {
  return ui.label(text)->font(PF_SEMIBOLD, 17)->textColor(DARK_0);
}

Ref<View> signInBar(const Ui& ui, Action onClick) {
  // Both words sit in one row under one handler, so a tap on either does the same.
  const auto words = ui.row()->addViews({
      actionText(ui, "登录"),
      ui.image("ic_login_separator")->size(12, 18)->margin(Insets::xy(8, 0))->gravity(Gravity::CenterY),
      actionText(ui, "注册"),
  });
  return actionBar(ui, words, std::move(onClick));
}

double bottomMargin(const PageContext& context) {
  // A screen with a home indicator gets the larger distance, since the indicator takes up part of
  // the bottom edge.
  return context.homeIndicatorHeight > 0 ? 40 : 24;
}

}  // namespace vexa::login
