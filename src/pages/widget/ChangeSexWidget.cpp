/*
 * Fills the shared dialog card with a confirmation question, restyles it and posts the answer as
 * an event. The earlierSignUp flag decides both how a tap outside is handled and what the event
 * carries.
 */
#include "pages/widget/ChangeSexWidget.h"

#include "pages/widget/SexWidget.h"

namespace vexa {
namespace {

constexpr double kScreenMargin = 22;

}  // namespace

void ChangeSexWidget::autoInit() {
  const Value sex = param("sex");
  const bool closesOutside = !context().package.sharedViews.earlierSignUp;
  // Creates the card, labels and buttons styled below, so it has to come first. Without a "sex"
  // parameter the message stays empty.
  DialogCard::autoInit({
      .title = "确认性别 ",
      .message = sex.isPresent() ? "性别创建后无法修改，当前性别为”" + sex.toText() + "” " : "",
      .cancel = {"修改", bound([this] { window().close(Transition::None); })},
      .confirm = {"确认", bound([this] { confirm(); })},
      .onTapOutside = closesOutside ? bound([this] { window().close(); }) : Action(),
  });

  card->width(context().kScreenWidth - 2 * kScreenMargin);
  titleLabel->fontSize(20);
  messageLabel->fontSize(14)->textColor(white(193))->lines(4);
  cancelButton->fontSize(14)->textColor(DARK_50)->bgColor(WHITE)->border(0.5, white(0, 0.2));
  confirmButton->fontSize(14);
}

void ChangeSexWidget::confirm() {
  // Posted before the page closes. Listeners get either both parameters or only ensureSex,
  // depending on the flow.
  events().post(kChangeSexEvent, context().package.sharedViews.earlierSignUp
                                     ? Map{{"sex", param("sex")}, {"sexType", param("sexType")}}
                                     : Map{{"ensureSex", true}});
  window().close();
}

}  // namespace vexa
