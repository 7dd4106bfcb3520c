/*
 * Arranges up to four pictures as a large square and a narrow column beside it. `autoInit` builds
 * the four views once, and `bindData` shows as many as there are addresses and puts the number of
 * the rest over the fourth.
 */
#include "pages/view/feed/FeedFourImageView.h"

namespace vexa {
namespace {

constexpr double kGap = 3;
constexpr double kRadius = 8;

}  // namespace

void FeedFourImageView::autoInit(double width, CallBack callBack) {
  // The large square spans two small ones and their gap. A width of 306 gives 100 and 203, and 203
  // + 3 + 100 fills it again.
  const double small = (width - 2 * kGap) / 3;
  const double large = 2 * small + kGap;

  column_ = ui().column()->size(small, large)->marginLeft(kGap)->gone(true);
  for (size_t index = 0; index < pictures_.size(); ++index) {
    const auto picture = pictures_[index] =
        ui().image()->contentMode(ContentMode::AspectFill)->bgColor(WHITE_240);
    picture->onClick(bound([this, callBack, index] {
      if (callBack) callBack(index + 1, *pictures_[index]);
    }));
    if (index > 0) column_->addView(picture->width(kMatch)->weight(1)->marginTop(index == 1 ? 0 : kGap));
  }
  count_ = label("", 20, WHITE, PF_MEDIUM)->fillParent()->textAlign(TextAlign::Center)->bgColor(DARK_0_40);
  pictures_.back()->addView(count_);
  contentView = ui().row()->height(large)->cornerRadius(kRadius)->clipToBounds(true)->addViews({
      pictures_.front()->size(large, large),
      column_,
  });
}

void FeedFourImageView::bindData(const std::vector<std::string>& addresses) {
  contentView->gone(addresses.empty());
  column_->gone(addresses.size() < 2);
  for (size_t index = 0; index < pictures_.size(); ++index) {
    const bool used = index < addresses.size();
    pictures_[index]->gone(!used)->image(used ? addresses[index] : "");
  }
  // Signed sizes keep this from wrapping when there are fewer than four addresses. Six give 2,
  // shown as "+2"; four give 0, which hides the label.
  const auto beyond = std::ssize(addresses) - std::ssize(pictures_);
  count_->hidden(beyond <= 0)->text("+" + std::to_string(beyond));
}

}  // namespace vexa
