#include "pages/login/biz/modify/TextEditorPage.h"

#include "pages/view/Buttons.h"

namespace vexa::login {
namespace {

constexpr double kSideMargin = 20;
constexpr double kIosBottomMargin = 80;
constexpr double kAndroidBottomMargin = 20;
constexpr double kAndroidKeyboardDelay = 0.2;

// On iOS the sheet rises, and comes down again, by this much less than the keyboard's height.
constexpr double kIosRiseShortfall = 65;
constexpr double kIosFallShortfall = 35;

}  // namespace

void TextEditorPage::build(const Form& form) {
  halfContainer_ = make<BottomSheet>(bound([this] { window().close(); }));
  halfContainer_->panel->onClick(bound([this] { edit_->dismissKeyboard(); }))
      ->addViews({halfContainer_->heading(form.title, form.line), fieldCard(form), confirmButton()});
  contentView = halfContainer_->contentView;

  edit_->text(param(form.key).toText());
  context().viewAppear(bound([this] { raiseKeyboard(); }));
}

Ref<View> TextEditorPage::fieldCard(const Form& form) {
  edit_ = context()
              .EditTextView()
              ->fillParent()
              ->padding(Insets::all(20))
              ->font(PF_REGULAR, 16)
              ->placeholder(form.placeholder)
              ->maxLength(form.maxLength)
              ->onReturn(bound([this] { edit_->dismissKeyboard(); }));
  card_ = ui().view()
              ->size(kMatch, form.fieldHeight)
              ->margin({24, kSideMargin, 0, kSideMargin})
              ->bgColor(WHITE)
              ->cornerRadius(20);
  return card_->addView(edit_);
}

Ref<View> TextEditorPage::confirmButton() {
  const double bottom = context().IS_IOS ? kIosBottomMargin : kAndroidBottomMargin;
  return primaryButton(ui(), "确认", bound([this] { saveClick(); }))
      ->margin({20, kSideMargin, bottom, kSideMargin});
}

void TextEditorPage::raiseKeyboard() {
  window().onKeyboard(bound([this](bool showing, double height) { keyboardChanged(showing, height); }));
  if (context().IS_IOS) return edit_->requestFocus();
  scope().delay(kAndroidKeyboardDelay, bound([this] { edit_->requestFocus(); }));
}

// Both places are measured from where the sheet was built, so that it does not creep from one cycle to the
// next.
void TextEditorPage::keyboardChanged(bool showing, double height) {
  if (height > 0) keyboardHeight_ = height;
  if (showing == keyboardShowing_ || keyboardHeight_ <= 0) return;
  keyboardShowing_ = showing;

  const double rise = keyboardHeight_ - (context().IS_IOS ? kIosRiseShortfall : 0);
  const double fall = keyboardHeight_ - (context().IS_IOS ? kIosFallShortfall : 0);
  halfContainer_->panel->animateTo({.offset = Point{0, showing ? -rise : fall - rise}});
}

}  // namespace vexa::login
