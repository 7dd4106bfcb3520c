/*
 * Builds the frame that the setting pages share and runs their confirmed sign-out. buildCards()
 * creates nav_ and contentView, so a page must call it before touching either; the page then fills
 * the returned column.
 */
#include "pages/setting/CardsPage.h"

#include "host/services/Session.h"
#include "host/ui/Scroller.h"
#include "pages/setting/SettingConstant.h"

namespace vexa::setting {
namespace {

constexpr double kButtonHeight = 70;
constexpr double kMeasuringDelay = 0.1;
constexpr int kConfirmPlace = 1;

}  // namespace

Ref<LinearLayout> CardsPage::buildCards(std::string_view title, double clearance) {
  nav_ = make<NavWidget>(title);
  const auto cards = ui().column()->width(kMatch)->padding({.top = 10, .right = kCardGap, .left = kCardGap});
  const auto content = ui().column()->width(kMatch)->addView(cards);
  const auto scroller = ui().scrollView()->width(kMatch)->weight(1)->addView(content);
  contentView = ui().view()->fillParent()->bgColor(PAGE_COLOR);
  contentView->addView(ui().column()->fillParent()->addViews({nav_, scroller}));

  // Empty space at the end, so that even a short page scrolls.
  scope().delay(kMeasuringDelay, bound([this, cards, content, scroller, clearance] {
                  // Frames are read after the delay, when the caller has filled the column and it
                  // has been laid out. With a scroller of 600, cards of 400 and a clearance of
                  // 120, the filler is 201 and the content 601, just enough to scroll. Cards of
                  // 900 leave only the clearance.
                  const double spare = scroller->frame().height - cards->frame().height;
                  content->addView(ui().view()->height(std::max(clearance, spare + 1)));
                }));
  return cards;
}

Ref<Label> CardsPage::bottomButton(std::string_view text, double sideMargin, Action onClick) const {
  return label(text, 16, TITLE_COLOR, PF_MEDIUM)
      ->size(kMatch, kButtonHeight)
      ->margin({0, sideMargin, bottomButtonReach() - kButtonHeight, sideMargin})
      ->gravity(Gravity::Bottom)
      ->textAlign(TextAlign::Center)
      ->cornerRadius(kCardRadius)
      ->onClick(std::move(onClick));
}

double CardsPage::bottomButtonReach() const {
  // The gap below the button is 40 with a home indicator and 20 without, so the reach is 110 or
  // 90.
  return kButtonHeight + (context().homeIndicatorHeight > 0 ? 40 : 20);
}

void CardsPage::confirmAndSignOut(std::string question, std::string path) {
  const auto chosen = [this, path](int place) {
    if (place != kConfirmPlace) return;
    http().post(context().extensionUrl(path), {}, bound([this](const Answer& answer) {
                  // A refused request leaves the user signed in.
                  if (answer.success) context().session.signOut();
                }));
  };
  window().alert({.title = std::move(question), .buttons = {"确认", "取消"}, .onChoice = bound(chosen)});
}

}  // namespace vexa::setting
