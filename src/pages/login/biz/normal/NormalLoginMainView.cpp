#include "pages/login/biz/normal/NormalLoginMainView.h"

#include "host/services/Settings.h"
#include "pages/login/biz/privacy/Consent.h"
#include "pages/login/common/LoginViews.h"

namespace vexa::login {
namespace {

constexpr size_t kNumberLength = 11;
constexpr size_t kCodeLength = 6;
// What the code field leaves of the screen's width.
constexpr double kBesideCodeField = 180;
constexpr double kAndroidFocusDelay = 0.1;
// The button rises by this much less than the keyboard's height.
constexpr double kLiftShortfall = 20;

}  // namespace

void NormalLoginMainView::autoInit() {
  consent = make<ConsentRow>("black_check_unchecked.png");
  consent->contentView->margin({14, kPageMargin + 4, 0, kPageMargin});
  consent->setAgreements({webLink(*this, "《用户协议》", context().settings.agreementUrl),
                          {"和"},
                          webLink(*this, "《隐私政策》", context().settings.privacyUrl)});
  loginButton = signInBar(ui())->gravity(Gravity::Bottom)->marginBottom(40);

  contentView = ui().view()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({
                        ui().column()->width(kMatch)->addViews(
                            {topBar(context()), heading(), numberRow(), codeRow(), consent}),
                        loginButton,
                    });
  window().onKeyboard(bound([this](bool showing, double height) { KeyboardShow(showing, height); }));
  phoneEdit->requestFocus();
  context().viewAppear(bound([this] { appeared(); }));
}

Ref<View> NormalLoginMainView::heading() {
  return label("请输入手机号", 28, DARK_0, PF_SEMIBOLD)
      ->width(kMatch)
      ->padding({24, kPageMargin, 20, kPageMargin + 6})
      ->onClick(bound([this] { context().dismissKeyboard(); }));
}

Ref<View> NormalLoginMainView::numberRow() {
  phoneEdit = digitField("请输入手机号", kNumberLength)->weight(1);
  return fieldRow({
      label("+86", 17, DARK_0, PF_MEDIUM)->gravity(Gravity::CenterY),
      ui().view()->size(1, 16)->margin(Insets::xy(14, 0))->gravity(Gravity::CenterY)->bgColor(WHITE_230),
      phoneEdit,
  });
}

Ref<View> NormalLoginMainView::codeRow() {
  codeEdit = digitField("请输入验证码", kCodeLength)->width(context().kScreenWidth - kBesideCodeField);
  getCode = label({}, 14, DARK_0, PF_MEDIUM)->weight(1)->height(kMatch)->textAlign(TextAlign::Right);
  showCountdown(0);
  return fieldRow({codeEdit, getCode});
}

Ref<View> NormalLoginMainView::fieldRow(std::initializer_list<Child> content) const {
  return ui()
      .row()
      ->size(kMatch, kBarHeight)
      ->margin({12, kPageMargin, 0, kPageMargin})
      ->padding(Insets::xy(18, 0))
      ->bgColor(WHITE)
      ->cornerRadius(kBarRadius)
      ->addViews(content);
}

Ref<TextField> NormalLoginMainView::digitField(std::string_view placeholder, size_t length) const {
  return context()
      .EditTextView()
      ->height(kMatch)
      ->font(PF_REGULAR, 17)
      ->placeholder(placeholder)
      ->digitsOnly(true)
      ->maxLength(length);
}

void NormalLoginMainView::showCountdown(int seconds) {
  if (seconds > 0) {
    getCode->text("获取验证码(" + std::to_string(seconds) + ")")->textColor(DARK_0_40);
  } else {
    getCode->text("获取验证码")->textColor(DARK_0);
  }
}

void NormalLoginMainView::appeared() {
  window().view()->bgColor(PAGE_COLOR);
  if (context().IS_IOS) return phoneEdit->requestFocus();
  scope().delay(kAndroidFocusDelay, bound([this] { phoneEdit->requestFocus(); }));
}

// The lift is measured from the button's own place, so a repeated report or a new height needs no more.
void NormalLoginMainView::KeyboardShow(bool showing, double height) {
  if (height > 0) keyboardHeight_ = height;
  if (keyboardHeight_ <= 0) return;
  loginButton->animateTo({.offset = Point{0, showing ? kLiftShortfall - keyboardHeight_ : 0}});
}

}  // namespace vexa::login
