/*
 * Builds the profile form and repaints it from `form_`. `build` creates the rows, the sex box and
 * the save bar, and has to run before `showForm`, which writes to all of them. `showForm` always
 * repaints everything, so whoever changes the form needs no knowledge of which row is affected.
 * Sex box and save bar are hidden when an existing profile is edited.
 */
#include "host/ui/Scroller.h"
#include "pages/login/biz/profile/EditProfileMainView.h"
#include "pages/login/common/LoginViews.h"

namespace vexa::login {
namespace {

constexpr double kAvatarSize = 120;
constexpr double kBadgeSize = 36;
// The fade reaches this far above the button.
constexpr double kFadeAbove = 24;
constexpr Color kPaleSave = white(0, 0.2);

}  // namespace

void EditProfileMainView::build() {
  const auto bar = topBar(context(), "资料");
  bar->other->text("完成");

  // Serves twice, as the content's bottom padding and as the height of the save bar, so the last
  // row can be scrolled clear of the bar that covers it.
  const double below = kFadeAbove + kBarHeight + bottomMargin(context());
  const auto content = ui().column()->width(kMatch)->padding({0, kPageMargin, below, kPageMargin});
  // The sex box is built even when it is hidden, because `showForm` sets `sexWidget_` in both
  // cases.
  content->addViews({portrait(), sexBox()->gone(context().IS_UPDATE), rows()});

  contentView = ui().view()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({
                        // The save bar comes after the scrolling column so that it lies on top of
                        // it.
                        ui().column()->fillParent()->addViews(
                            {bar, ui().scrollView()->width(kMatch)->weight(1)->addView(content)}),
                        saveBar()->height(below)->gone(context().IS_UPDATE),
                    });
}

Ref<View> EditProfileMainView::portrait() {
  // Half of 120 as the radius turns the square picture into a circle.
  avatar = ui().image(param("avatarUrl").text())->fillParent()->cornerRadius(kAvatarSize / 2);
  avatar->contentMode(ContentMode::AspectFill)->bgColor(WHITE_230);
  const auto badge = icon("avatar_edit2.png")
                         ->size(kBadgeSize, kBadgeSize)
                         ->gravity(Gravity::Right | Gravity::Bottom)
                         ->padding(Insets::all(3))
                         ->cornerRadius(kBadgeSize / 2)
                         ->bgColor(PAGE_COLOR)
                         ->onClick(bound([this] { editAvatar(); }));
  return ui()
      .view()
      ->size(kAvatarSize, kAvatarSize)
      ->gravity(Gravity::CenterX)
      ->margin(context().IS_UPDATE ? Insets::xy(0, 20) : Insets{.bottom = 6})
      ->addViews({avatar, badge});
}

Ref<View> EditProfileMainView::sexBox() {
  sexWidget_ = make<SexWidget>();
  return ui()
      .column()
      ->width(kMatch)
      ->marginTop(10)
      ->padding(Insets::all(14))
      ->bgColor(WHITE)
      ->cornerRadius(kBarRadius)
      ->addViews({label("选择性别", 15, DARK_0, PF_MEDIUM)->margin({0, 0, 10, 6}), sexWidget_});
}

// The taps lead to the `edit...` methods; the rows themselves change only through `showForm`.
Ref<View> EditProfileMainView::rows() {
  nameRow_ = make<ProfileRow>("设置昵称", "请输入昵称，方便朋友找到你", bound([this] { editName(); }));
  birthdayRow_ = make<ProfileRow>("选择你的生日", "为你匹配最佳的星座", bound([this] { editBirthday(); }));
  signRow_ = make<ProfileRow>("个性签名", "请输入个性签名", bound([this] { editSign(); }));
  schoolRow_ = make<ProfileRow>("选择你的学校", "为你推荐自己的校友", bound([this] { editSchool(); }));
  hometownRow_ =
      make<ProfileRow>("选择你的常住地", "发现同个城市的新膨友", bound([this] { editHometown(); }));
  return ui().column()->width(kMatch)->addViews({nameRow_, birthdayRow_, signRow_, schoolRow_, hometownRow_});
}

Ref<View> EditProfileMainView::saveBar() {
  // Kept as a field so that `changeLoginButtonStatus` can recolour it.
  saveText_ = actionText(ui(), "保存");
  return ui()
      .view()
      ->width(kMatch)
      ->gravity(Gravity::Bottom)
      ->addViews({
          // The gradient is the first child and so lies behind the button; its upper 24 units let
          // the rows fade out above it.
          icon("login_white_gradient3.png")->fillParent()->contentMode(ContentMode::Stretch),
          actionBar(ui(), saveText_, bound([this] { loginClick(); }))->marginTop(kFadeAbove),
      });
}

void EditProfileMainView::showForm() {
  nameRow_->show(form_.name);
  birthdayRow_->show(form_.birthdayData);
  signRow_->show(form_.sign);
  // An empty text stands for no school, which also undoes a name shown earlier.
  schoolRow_->show(form_.school ? form_.school->name : "");
  hometownRow_->show(form_.hometown.name);
  sexWidget_->sex = form_.sex();
  // Has to follow the assignment to `sex`, which it puts on display.
  sexWidget_->bindData();
  changeLoginButtonStatus();
}

// Changes the colour and nothing else: with a sex but no name the text is pale, yet a tap still
// reaches `loginClick`.
void EditProfileMainView::changeLoginButtonStatus() {
  saveText_->textColor(form_.currentSexType && !form_.name.empty() ? DARK_0 : kPaleSave);
}

}  // namespace vexa::login
