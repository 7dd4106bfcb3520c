/*
 * Builds a navigation bar with a back button, a title and a side label, then adapts it to the form
 * the package asks for. The common parts come first, because each form only changes them.
 */
#include "pages/widget/NavWidget.h"

namespace vexa {
namespace {

constexpr double kBackSize = 40;
constexpr double kEdge = 15;
constexpr double kLowRowHeight = 50;
constexpr Color kDarkGrey = white(47);

}  // namespace

void NavWidget::autoInit(std::string_view text) {
  back = icon("nav_back.png")->size(kBackSize, kBackSize)->gravity(Gravity::CenterY);
  back->onClick(bound([this] { window().close(); }));
  title = label(text, 18, kDarkGrey)->gravity(Gravity::Center);
  other = label({}, 14)->gravity(Gravity::Right | Gravity::CenterY)->textAlign(TextAlign::Center);
  contentView = parentView = ui().view()->size(kMatch, kRowHeight)->addViews({back, title, other});

  switch (context().package.sharedViews.navWidget) {
    case Package::NavForm::Plain: return makePlain();
    case Package::NavForm::Pill: return makePill();
    case Package::NavForm::Titled: return makeTitled();
    case Package::NavForm::White:
      // Starts from the plain form and overrides parts of it, so the order matters.
      makePlain();
      contentView->bgColor(WHITE);
      title->font(PF_SEMIBOLD, 18);
      back->image(context().iconUrl("nav_back_circle.png"));
      return;
    case Package::NavForm::Low:
      // makePill sets the title to 17, so the 18 below has to come after it.
      makePill();
      contentView->height(kLowRowHeight);
      title->font(PF_SEMIBOLD, 18);
      return;
  }
}

void NavWidget::makePlain() {
  other->text("跳过")->textColor(kDarkGrey.withAlpha(0.6))->textAlign(TextAlign::Right);
}

void NavWidget::makePill() {
  title->fontSize(17);
  other->size(76, 40)->cornerRadius(15)->border(0.5, white(0, 0.2));
}

void NavWidget::makeTitled() {
  back->marginLeft(kEdge);
  title->textColor(DARK_0);
  other->size(58, 36)->cornerRadius(31)->marginRight(kEdge);
  // Wraps the bar in a container of height(), resting on its bottom edge. Only here do contentView
  // and parentView differ.
  contentView =
      ui().view()->size(context().kScreenWidth, height())->addView(parentView->gravity(Gravity::Bottom));
}

}  // namespace vexa
