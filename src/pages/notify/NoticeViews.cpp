/*
 * Builds the two parts of the notice page that come and go: a tip card above the list and a
 * message over it. Both are created with their content view gone, so the page has to fill in the
 * text and then show them. Neither decides by itself when it is visible.
 */
#include "pages/notify/NoticeViews.h"

#include "pages/notify/NoticeCells.h"
#include "pages/view/Buttons.h"

namespace vexa::notify {
namespace {

constexpr double kTipHeight = 70;
constexpr Size kButton{64, 36};
constexpr double kPictureSide = 130;

}  // namespace

void NotificationTip::autoInit(Action onTap) {
  titleLabel = label("", 15, TITLE_COLOR, PF_MEDIUM);
  subTitleLabel = label("", 12, SUBTITLE_COLOR)->marginTop(2);
  btn = outlinedButton(ui(), "开启", kButton);
  contentView = ui().row()
                    ->size(kMatch, kTipHeight)
                    ->margin({0, kCardGap, kCardGap, kCardGap})
                    ->padding(Insets::xy(17, 0));
  // The tap handler sits on the whole card; the button gets none of its own here.
  contentView->cornerRadius(kCardRadius)
      ->bgColor(CELL_COLOR)
      ->gone(true)
      ->onClick(std::move(onTap))
      ->addViews({
          ui().column()->weight(1)->gravity(Gravity::CenterY)->addViews({titleLabel, subTitleLabel}),
          btn,
      });
}

void NotificationTip::setTitles(std::string_view title, std::string_view subTitle) {
  titleLabel->text(title);
  subTitleLabel->text(subTitle);
}

void EmptyView::autoInit() {
  text_ = label(kNoNotices, 16, SUBTITLE_COLOR)->marginTop(10);
  const auto message =
      ui().column()
          ->gravity(Gravity::Center)
          ->marginBottom(40)
          ->addViews({
              icon("notify_empty.png")->size(kPictureSide, kPictureSide)->gravity(Gravity::CenterX),
              text_->gravity(Gravity::CenterX),
          });
  contentView = ui().view()->fillParent()->gone(true)->addView(message);
}

// An empty text keeps the message already shown, at first kNoNotices.
void EmptyView::bindData(std::string_view text) {
  if (!text.empty()) text_->text(text);
}

}  // namespace vexa::notify
