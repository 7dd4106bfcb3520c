/*
 * Lays options out as rows on a card over a dimmed layer, and animates both in and out.
 * `setOptions` builds the rows and works out `width` and `height`, from which the moves are
 * computed, so it comes before `show`. `show` puts the layer on the window and starts the moves;
 * `dismiss` folds the card again and takes the layer off at the end. The timers of both are kept
 * in `moves_`, so that either call can cancel what is still running.
 */
#include "pages/view/OptionView.h"

#include <cmath>

#include "pages/view/DimLayer.h"

namespace vexa {
namespace {

constexpr double kIconSide = 24;
constexpr double kRowHeight = 56;
constexpr double kIconGap = 12;
constexpr double kTitleSize = 15;
constexpr double kDropDownRowWidth = 80;
constexpr Insets kCardPadding = Insets::xy(26, 11);
constexpr double kVeilAlpha = 0.2;
constexpr double kOpenSeconds = 0.2;
constexpr double kCloseSeconds = 0.3;

}  // namespace

void OptionTag::autoInit(std::function<void(Label&)> tapBlock) {
  const bool dropsDown = context().package.sharedViews.dropDownOptions;
  icon_ = ui().image()->size(kIconSide, kIconSide)->marginRight(kIconGap)->gravity(Gravity::CenterY);
  titleLabel = label("", kTitleSize, dropsDown ? DARK_0 : white(30))->gravity(Gravity::CenterY);
  contentView =
      ui().row()->size(dropsDown ? kDropDownRowWidth : kMatch, kRowHeight)->addViews({icon_, titleLabel});
  contentView->onClick(bound([this, tapBlock] { tapBlock(*titleLabel); }));
}

double OptionTag::setIconTitle(std::string_view iconUrl, std::string_view title) {
  icon_->gone(iconUrl.empty())->image(iconUrl);
  titleLabel->text(title);
  const double text =
      ui().measureText({{std::string(title)}}, {std::string(PF_REGULAR), kTitleSize}, 1000).width;
  // A title measured at 40 counts for 24 + 12 + 40 + 10 = 86, and an empty one for 36. The icon's
  // share is counted even when the icon is gone.
  return kIconSide + kIconGap + (title.empty() ? 0 : text + 10);
}

void OptionView::autoInit(double marginRight, Block block) {
  block_ = std::move(block);
  card = ui().column()->gravity(Gravity::Right)->marginRight(marginRight)->padding(kCardPadding);
  card->cornerRadius(12)->bgColor(WHITE)->swallowsTouches();
  contentView = dimLayer(ui(), bound([this] { dismiss(); }), 0)->alpha(0)->addView(card);
}

void OptionView::setOptions(const std::vector<Option>& options) {
  const auto tapped = bound([this](Label& title) {
    if (block_) block_(title.text());
    if (!dropsDown()) resetSelected(title);
  });
  card->removeAllSubviews();
  rows_.clear();
  width = kMinWidth;
  height = options.size() * kRowHeight + kCardPadding.along(Axis::Vertical);
  for (const auto& option : options) {
    const auto row = rows_.emplace_back(make<OptionTag>(tapped));
    width =
        std::max(width, row->setIconTitle(option.icon, option.title) + kCardPadding.along(Axis::Horizontal));
    card->addView(row);
  }
  // Marks the first row from the start, without calling the block for it.
  if (!rows_.empty() && !dropsDown()) resetSelected(*rows_.front()->titleLabel);
}

void OptionView::resetSelected(const Label& label) {
  for (const auto& row : rows_)
    row->titleLabel->font(row->titleLabel.get() == &label ? PF_SEMIBOLD : PF_REGULAR, kTitleSize);
}

void OptionView::show(double marginTop) {
  stopMoving();
  closing_ = false;
  card->marginTop(marginTop);
  window().addView(refTo(this));
  fadeLayer(0, 1, kOpenSeconds);
  if (dropsDown()) return moveCard(folded(), {}, {kOpenSeconds});

  // Half of the growth is taken back as an offset, left and down, which holds the top right corner
  // in place when the card scales about its centre. At a width of 148, growing by 0.05 shifts it
  // 3.7 to the left.
  const auto grown = [this](double by) {
    return Stance{{-width * by / 2, height * by / 2}, {1 + by, 1 + by}};
  };
  // The card overshoots to 1.05, swings back to 0.99 and settles at 1; each delay is the sum of
  // the durations before it.
  moveCard(folded(), grown(0.05), {kOpenSeconds});
  moveCard(grown(0.05), grown(-0.01), {.duration = 0.15, .delay = kOpenSeconds});
  moveCard(grown(-0.01), {}, {.duration = 0.1, .delay = kOpenSeconds + 0.15});
}

void OptionView::dismiss() {
  // A second tap during the closing must not start it over; `show` clears the flag.
  if (std::exchange(closing_, true)) return;
  stopMoving();
  fadeLayer(1, 0, kCloseSeconds);
  moveCard({}, folded(), {kCloseSeconds}, bound([this] { contentView->removeFromSuper(); }));
}

OptionView::Stance OptionView::folded() const {
  return dropsDown() ? Stance{{0, -height / 2}, {1, 0}, 0} : Stance{{width / 2, -height / 2}, {0, 0}, 0};
}

void OptionView::fadeLayer(double from, double to, double seconds) {
  const auto frame = [this, from, to](double t) {
    const double share = std::lerp(from, to, t);
    contentView->bgColor(white(0, kVeilAlpha * share))->alpha(share);
  };
  // Applies the starting state at once, without waiting for the animation's first step.
  frame(0);
  moves_.push_back(scope().animate({seconds}, bound(frame)));
}

void OptionView::moveCard(const Stance& from, const Stance& to, Timing timing, Action done) {
  const auto frame = [this, from, to](double t) {
    card->offset(std::lerp(from.offset.x, to.offset.x, t), std::lerp(from.offset.y, to.offset.y, t))
        ->scale(std::lerp(from.scale.x, to.scale.x, t), std::lerp(from.scale.y, to.scale.y, t))
        ->alpha(std::lerp(from.alpha, to.alpha, t));
  };
  moves_.push_back(scope().animate(timing, bound(frame), std::move(done)));
}

void OptionView::stopMoving() {
  // `moves_` is already empty when the first cancel runs, so the loop works on a list of its own.
  for (const Timer& move : std::exchange(moves_, {})) move.cancel();
}

}  // namespace vexa
