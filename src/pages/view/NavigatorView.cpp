/*
 * Assembles a title bar from a left item, a title, a right item and an optional hairline, then
 * lets the page adjust it through chainable setters. The side items sit at the bottom of the bar,
 * below the status bar's inset. The left tap goes through one fixed method that looks up the
 * page's handler at that moment, while the right item has no action until the page sets one.
 */
#include "pages/view/NavigatorView.h"

namespace vexa {
namespace {

constexpr double kItemWidth = 50;
constexpr double kEdge = 15;
constexpr double kRightImageSize = 22;
constexpr double kPointSize = 7;
constexpr Gravity kAtRight = Gravity::Right | Gravity::CenterY;

constexpr std::string_view kGreyArrow = "nav_back_grey.png";
constexpr std::string_view kWhiteArrow = "nav_back_white.png";

}  // namespace

void NavigatorView::autoInit(std::string_view title, bool hideBottomLine) {
  const PageContext& page = context();
  height = page.kStatusBarHeight + page.kNavBarHeight;

  leftImageView = page.package.sharedViews.greyBackArrow ? icon(kGreyArrow)->size(20, 20)
                                                         : icon("nav_back.png")->size(40, 40);
  leftItem = ui().view()
                 ->size(kItemWidth, page.kNavBarHeight)
                 ->gravity(Gravity::Left | Gravity::Bottom)
                 ->onClick(bound([this] { leftItemTapped(); }))
                 ->addView(leftImageView->gravity(Gravity::Center));

  rightImageView =
      ui().image()->size(kRightImageSize, kRightImageSize)->gravity(kAtRight)->marginRight(kEdge);
  rightItem = ui().view()
                  ->minWidth(kRightImageSize + 2 * kEdge)
                  ->height(page.kNavBarHeight)
                  ->gravity(Gravity::Right | Gravity::Bottom)
                  ->addView(rightImageView->hidden(true));

  titleLabel = label(title, 18, DARK_50, PF_SEMIBOLD)
                   ->maxWidth(page.kScreenWidth - 2 * (kItemWidth + kEdge))
                   ->gravity(Gravity::Center)
                   ->offset(0, page.kStatusBarHeight / 2);

  if (!hideBottomLine) line = ui().view()->size(kMatch, 0.5)->gravity(Gravity::Bottom)->bgColor(WHITE_240);
  contentView = ui().view()->size(page.kScreenWidth, height)->addViews({titleLabel, leftItem, rightItem});
  if (line) contentView->addView(line);
}

void NavigatorView::leftItemTapped() {
  // Works on a copy, so the handler may replace the stored one while it runs. With no handler the
  // window closes.
  if (const Action block = leftItemBlock_) return block();
  window().close();
}

Ref<NavigatorView> NavigatorView::setBottomLineHidden(bool hidden) {
  // A bar made without the hairline has none to show, so the call then does nothing.
  if (line) line->hidden(hidden);
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::setLeftItemImage(std::string_view url) {
  if (!url.empty()) leftImageView->image(url);
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::setBackItemWhite(bool isWhite) {
  return setLeftItemImage(context().iconUrl(isWhite ? kWhiteArrow : kGreyArrow));
}

Ref<NavigatorView> NavigatorView::setRightItemImage(std::string_view url) {
  if (!url.empty()) rightImageView->image(url)->hidden(false);
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::setTitle(std::string_view title) {
  titleLabel->text(title);
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::setTitleColor(std::optional<Color> titleColor) {
  if (titleColor) titleLabel->textColor(*titleColor);
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::setRightItemTitle(std::string_view text, std::optional<Color> clr) {
  if (!rightTitleLabel) rightTitleLabel = label({}, 14, DARK_50)->gravity(kAtRight)->marginRight(kEdge);
  // Without a colour the title keeps the one it has: `DARK_50` at first, later the last one given.
  if (clr) rightTitleLabel->textColor(*clr);
  rightItem->addView(rightTitleLabel->text(text));
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::tapLeftItemBlock(Action block) {
  // An empty action brings back the closing of the window.
  leftItemBlock_ = std::move(block);
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::tapRightItemBlock(Action block) {
  rightItem->onClick(std::move(block));
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::resetRightItemSize(Size size) {
  rightImageView->size(size.width, size.height);
  // Keeps an edge of 15 on both sides of the image: a width of 40 gives 70. This also keeps the
  // image in the item's middle, on which the red point's position relies.
  rightItem->minWidth(size.width + 2 * kEdge);
  return refTo(this);
}

Ref<NavigatorView> NavigatorView::resetHeight(double newHeight) {
  // The side items hang from the bottom edge and move with it; the title stays centred with its
  // old offset.
  contentView->height(newHeight);
  return refTo(this);
}

void NavigatorView::showRightPoint(bool show) {
  if (!rightPoint) {
    // Read once, when the point is made, so `resetRightItemSize` should come before the first
    // call.
    const Box& image = rightImageView->box();
    rightPoint = ui().view()
                     ->size(kPointSize, kPointSize)
                     ->cornerRadius(kPointSize / 2)
                     ->bgColor(CLR_248_85_67)
                     ->gravity(Gravity::Center)
                     ->offset(image.width / 2, -image.height / 2);
    rightItem->addView(rightPoint);
  }
  rightPoint->hidden(!show);
}

}  // namespace vexa
