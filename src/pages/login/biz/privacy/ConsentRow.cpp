/*
 * Keeps the consent flag and its picture in step, whether the box is tapped or a page calls `tick`
 * after a dialog.
 */
#include "pages/login/biz/privacy/ConsentRow.h"

namespace vexa::login {
namespace {

constexpr double kTapArea = 30;
constexpr double kBoxSize = 16;

}  // namespace

void ConsentRow::autoInit(std::string_view untickedImage) {
  untickedImage_ = untickedImage;
  // The padding is (30 - 16) / 2 = 7 on each side, so a box of 16 gets a tap area of 30.
  box_ = ui().image()->size(kTapArea, kTapArea)->padding(Insets::all((kTapArea - kBoxSize) / 2));
  box_->onClick(bound([this] { tick(!isAgreePrivacy); }));
  agreeLabel = label({}, 12, DARK_0_40)->weight(1)->marginTop(6)->lines(3)->lineSpacing(3);
  contentView = ui().row()->width(kMatch)->addViews({box_, agreeLabel});
  checkImageChanged();
}

// Builds the whole sentence anew, so a second call replaces the earlier links.
void ConsentRow::setAgreements(const RichText& links) {
  RichText sentence{{"我已阅读并同意"}};
  sentence.insert(sentence.end(), links.begin(), links.end());
  sentence.push_back({"，未注册用户将会自动注册为新用户"});
  agreeLabel->richText(std::move(sentence));
}

void ConsentRow::tick(bool agreed) {
  isAgreePrivacy = agreed;
  // Has to follow the assignment, as the picture is chosen by the flag.
  checkImageChanged();
}

void ConsentRow::checkImageChanged() {
  box_->image(context().iconUrl(isAgreePrivacy ? "black_check_checked.png" : untickedImage_));
}

}  // namespace vexa::login
