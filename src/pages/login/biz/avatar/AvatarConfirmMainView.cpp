/*
 * Builds the confirmation screen: a top bar, a scrolling column with the picture, the samples and
 * the error view, and a button at the bottom. The page and its presenter fill it through the
 * public fields and bindData. showError switches between the samples with the button and the error
 * view, while the picture stays in both states.
 */
#include "pages/login/biz/avatar/AvatarConfirmMainView.h"

#include "host/navigation/Phone.h"
#include "host/ui/Scroller.h"
#include "pages/login/common/LoginViews.h"
#include "pages/view/Buttons.h"

namespace vexa::login {
namespace {

constexpr double kPictureRadius = 40;
// Lets the content scroll clear of the button.
constexpr double kBelowContent = 110;

}  // namespace

void AvatarConfirmMainView::autoInit() {
  errorView = make<ErrorView>();
  errorView->contentView->marginTop(24);
  agreeButton = primaryButton(ui(), "就这样")
                    ->gravity(Gravity::Bottom)
                    ->margin({0, kPageMargin, bottomMargin(context()), kPageMargin});

  const auto content = ui().column()->width(kMatch)->padding({.bottom = kBelowContent});
  content->addViews({picture(), sampleSection(), errorView});
  // The button is added after the column, so it lies over the scrolling content; the bottom
  // padding above makes up for that.
  contentView = ui().view()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({
                        ui().column()->fillParent()->addViews({
                            topBar(context(), "生成AI头像"),
                            ui().scrollView()->width(kMatch)->weight(1)->addView(content),
                        }),
                        agreeButton,
                    });
  // Has to come last, since it touches the error view, the samples and the button, which must all
  // exist by then.
  hideErrorView();
}

Ref<View> AvatarConfirmMainView::picture() {
  // A square as wide as the screen less a margin on both sides: a width of 375 with margins of 20
  // would give 335.
  const double side = context().kScreenWidth - 2 * kPageMargin;
  avatar = ui().image()->size(side, side)->gravity(Gravity::CenterX)->marginTop(20);
  return avatar->cornerRadius(kPictureRadius)->contentMode(ContentMode::AspectFill)->bgColor(WHITE_230);
}

Ref<View> AvatarConfirmMainView::sampleSection() {
  avatarList = make<HeadAnimationView>();
  // Hidden until bindData brings at least one sample; the tip above it doesn't depend on that.
  avatarList->contentView->gravity(Gravity::CenterX)->marginTop(20)->hidden(true);
  const auto tip = ui().row()
                       ->gravity(Gravity::CenterX)
                       ->addViews({
                           icon("ic_ai_avatar.png")->size(20, 20)->gravity(Gravity::CenterY),
                           label("更多Ai形象等你发现哦", 14, white(0, 0.6))->marginLeft(6),
                       });
  return samples_ = ui().column()->width(kMatch)->marginTop(56)->addViews({tip, avatarList});
}

void AvatarConfirmMainView::bindData(const Value& data) {
  // The check for an empty list also keeps the remainder from dividing by zero. With 4 colours, a
  // random 10 picks index 2. If there are no colours, or the chosen entry has no "color" text, the
  // present colour stays.
  if (const auto colors = data["colors"].items(); !colors.empty())
    avatarBgColor = colors[context().phone.services.random() % colors.size()]["color"].text(avatarBgColor);

  std::vector<std::string> samples;
  for (const auto& sample : data["samples"].items()) samples.push_back(sample.text());
  // Decided before the move below, which gives the samples away.
  avatarList->contentView->hidden(samples.empty());
  avatarList->fillData(std::move(samples));
}

void AvatarConfirmMainView::showError(bool shown) {
  // The error view and the samples are never shown together, and the button goes with the samples,
  // so nothing can be confirmed while the error is up.
  errorView->contentView->gone(!shown);
  samples_->gone(shown);
  agreeButton->hidden(shown);
}

}  // namespace vexa::login
