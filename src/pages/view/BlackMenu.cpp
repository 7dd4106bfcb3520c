/*
 * Shows a bubble of text actions near a view and fades it out again. The menu holds at most one
 * bubble: show closes the former one, builds a new one and hands it the anchor view. The bubble
 * joins the window hidden, and after a short delay place measures it, picks a side and fades it
 * in. A tap on an item runs the callback and then closes the page's menu.
 */
#include "pages/view/BlackMenu.h"

namespace vexa {
namespace {

constexpr double kHeight = 45;
constexpr double kRowHeight = 39;
constexpr double kArrowSize = 10;
// The arrow is a square of 10 turned by 45 degrees, so its tip lies about 7.07 from its centre.
// With this margin the centre is 7.5 from the bubble's edge, and the tip stays just inside.
constexpr double kArrowMargin = 2.5;
constexpr double kSidePadding = 15;
constexpr double kGap = 5;
constexpr double kRoomAbove = 50;
constexpr double kPlacingDelay = 0.1;
constexpr Timing kFade{0.2};

}  // namespace

class BlackMenu::Bubble : public BaseView {
 public:
  static constexpr std::string_view kClassName = "InnerMenu";

  void autoInit(const std::vector<std::string>& titles, const Choice& callback) {
    row_ = ui().row()->cornerRadius(6)->bgColor(DARK_50)->swallowsTouches();
    for (const auto& title : titles) addItem(title, callback);
    arrow_ = ui().view()->size(kArrowSize, kArrowSize)->bgColor(DARK_50)->rotation(45);
    contentView = ui().view()->height(kHeight)->hidden(true)->addViews({arrow_, row_});
  }

  void show(const Ref<View>& view, double viewWidth) {
    window().addView(refTo(this));
    placing_ = scope().delay(kPlacingDelay, bound([this, view, viewWidth] { place(*view, viewWidth); }));
  }

  void hide() {
    // Without this, a bubble closed before its delay is over would still be placed and faded in.
    placing_.cancel();
    contentView->touchable(false)->animateTo({.alpha = 0}, kFade,
                                             bound([this] { contentView->removeFromSuper(); }));
  }

 private:
  void addItem(const std::string& title, const Choice& callback) {
    // A divider goes before each item but the first, so four items have three.
    if (!row_->children().empty()) {
      row_->addView(dividers_.emplace_back(ui().view()->size(0.5, kRowHeight)->bgColor(white(110))));
    }
    const auto item = label(title, 13, WHITE)->padding(Insets::xy(17, 10))->gravity(Gravity::CenterY);
    if (callback) {
      item->onClick(bound([this, title, callback] {
        callback(title);
        context().load<BlackMenu>().hide();
      }));
    }
    row_->addView(item);
  }

  void place(const View& view, double viewWidth) {
    // The frames read below are valid only after a layout pass.
    context().phone.screen.layOut();
    const double anchorWidth = viewWidth > 0 ? viewWidth : view.frame().width;
    const Point anchor = window().view()->fromScreen(view.toScreen(Point{anchorWidth / 2, 0}));
    const double width = contentView->frame().width;
    const double screenWidth = context().kScreenWidth;

    // With a screen of 375 and a bubble of 200, an anchor at 100 pins the bubble to the left at
    // 15, one at 200 centres it at 100, and one at 300 puts it at 160, which leaves 15 on the
    // right.
    const bool pinnedLeft = anchor.x - kSidePadding < width / 2;
    const bool centred = anchor.x - kSidePadding > width / 2 && screenWidth - anchor.x > width / 2;
    const double left = pinnedLeft ? kSidePadding
                        : centred  ? anchor.x - width / 2
                                   : screenWidth - width - kSidePadding;
    // A bubble pinned to the left goes below the view even when there is room above it.
    const bool above = !pinnedLeft && anchor.y > context().kNavBarHeight + kRoomAbove;
    const double top = above ? anchor.y - kHeight - kGap : anchor.y + view.frame().height + kGap;

    // The row moves to the edge away from the view, which leaves the strip on the other side to
    // the arrow.
    row_->gravity(above ? Gravity::Top : Gravity::Bottom);
    arrow_->gravity(above ? Gravity::Bottom : Gravity::Top)
        ->margin(Insets::xy(0, kArrowMargin))
        ->offset(clearOfMiddleDivider(anchor.x - kArrowSize / 2 - left), 0);
    contentView->offset(left, top)->hidden(false)->alpha(0)->animateTo({.alpha = 1}, kFade);
  }

  double clearOfMiddleDivider(double arrowOffset) const {
    // An even number of dividers means an odd number of items, so an item is in the middle and no
    // divider can meet the arrow there.
    if (dividers_.size() % 2 == 0) return arrowOffset;
    const double edge = dividers_[dividers_.size() / 2]->frame().x;
    // Closer than the arrow's size, the arrow moves to 4 past the divider: with the divider at
    // 100, an offset of 95 becomes 104.
    return std::abs(edge - arrowOffset) < kArrowSize ? edge + 4 : arrowOffset;
  }

  Ref<LinearLayout> row_;
  Ref<View> arrow_;
  std::vector<Ref<View>> dividers_;
  Timer placing_;
};

BlackMenu* BlackMenu::published(PageContext& context) {
  return context.package.startUp.blackMenu ? &context.load<BlackMenu>() : nullptr;
}

void BlackMenu::show(const std::vector<std::string>& titles, const Ref<View>& view, double viewWidth,
                     Choice callback) {
  // Comes before the check, so a call without a view just closes the current bubble.
  hide();
  if (!view) return;
  shown_ = make<Bubble>(context_, titles, callback);
  shown_->show(view, viewWidth);
}

void BlackMenu::hide() {
  // The member is emptied first, so a second call finds nothing to hide. The fading bubble is no
  // longer the menu's, and a new one can be shown meanwhile.
  if (const auto bubble = std::exchange(shown_, nullptr)) bubble->hide();
}

}  // namespace vexa
