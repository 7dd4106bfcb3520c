/*
 * Draws the publishing card from a prompt's title, description and background colour, at the fixed
 * 3:4 shape that height() gives.
 */
#include "pages/Profile/cell/PublishFeedCell.h"

#include "pages/Profile/profile/PCC.h"

namespace vexa::profile {
namespace {

constexpr double kInset = 18;
constexpr double kIconSize = 40;

}  // namespace

void PublishFeedCell::autoInit() {
  // The right margin of 18 + 40 = 58 keeps a long title from running under the icon.
  title_ = label({}, 24)->lines(0)->margin({.top = 15, .right = kInset + kIconSize, .left = 15});
  description_ = label({}, 24, DARK_0, PF_LIGHT)->lines(2)->gravity(Gravity::Bottom);
  // height() includes the gap, which is taken off here because the top margin adds it back.
  contentView = ui().view()
                    ->size(PCC::cellWidth(context()), height(context()) - PCC::kGap)
                    ->marginTop(PCC::kGap)
                    ->cornerRadius(25)
                    ->addViews({
                        title_,
                        icon("vexa_publish.png")
                            ->size(kIconSize, kIconSize)
                            ->gravity(Gravity::Right)
                            ->margin({kInset, kInset}),
                        description_->margin({0, kInset, kInset, kInset}),
                    });
}

void PublishFeedCell::fillData(const FeedInfo::Source& prompt) {
  contentView->bgColor(StringRGB(prompt.bgColor));
  title_->text(prompt.title);
  description_->text(prompt.desc);
}

double PublishFeedCell::height(const PageContext& context) {
  // At a width of 170 this gives 226, rounded down from 226.67.
  return std::floor(PCC::cellWidth(context) / 3 * 4);
}

}  // namespace vexa::profile
