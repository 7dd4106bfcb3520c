/*
 * Builds a picture, a line of text and a button-like label in one column. The package's setting
 * decides whether that column is the whole view or lies on a full page together with a back bar.
 */
#include "pages/view/ErrorView.h"

namespace vexa {
namespace {

constexpr double kCompactPicture = 100;
constexpr double kFullPagePicture = 130;
constexpr double kRadius = 15;
constexpr Color kBorder = white(0, 0.15);

}  // namespace

void ErrorView::autoInit() {
  if (!context().package.sharedViews.fullPageError) {
    contentView = column(kCompactPicture);
    // On this path `wView`, `topView` and `backBtn` stay null, so a page must check them before
    // use.
    return;
  }
  wView = column(kFullPagePicture);
  topView = backBar()->gone(true);
  contentView = ui().view()->fillParent()->bgColor(PAGE_COLOR)->addViews({wView, topView});
}

// Also fills `imageView`, `titleLabel` and `btn`; a second call would point them at new views.
Ref<View> ErrorView::column(double pictureSize) {
  // The extension is added below, so the package's setting holds a bare name.
  const std::string picture(context().IS_IOS ? "net_error" : context().package.sharedViews.androidErrorImage);
  imageView = icon(picture + ".png")->size(pictureSize, pictureSize);
  titleLabel = label("网络连接失败", 16, white(0, 0.8));
  btn = label("重新加载", 14)->size(106, 45)->textAlign(TextAlign::Center)->cornerRadius(kRadius);
  return ui()
      .column()
      ->width(context().kScreenWidth)
      ->gravity(Gravity::Center)
      ->addViews({
          imageView->gravity(Gravity::CenterX),
          titleLabel->gravity(Gravity::CenterX)->marginTop(10),
          btn->border(0.5, kBorder)->gravity(Gravity::CenterX)->marginTop(30),
      });
}

Ref<View> ErrorView::backBar() {
  backBtn = ui().view()
                ->size(40, 40)
                ->gravity(Gravity::CenterY)
                ->marginLeft(15)
                ->cornerRadius(kRadius)
                ->border(1.0 / 3, kBorder)
                ->onClick(bound([this] { window().close(Transition::LeftToRight); }))
                ->addView(icon("error_back.png")->size(17, 12)->gravity(Gravity::Center));
  // The margin keeps the bar clear of the status bar. Its height of 60 leaves 10 above and below
  // the button.
  return ui().view()->size(kMatch, 60)->marginTop(context().kStatusBarHeight)->addView(backBtn);
}

}  // namespace vexa
