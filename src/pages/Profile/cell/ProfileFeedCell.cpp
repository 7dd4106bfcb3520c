/*
 * Shows a post's cover cropped to a rounded frame of the column's width, in one of three heights.
 */
#include "pages/Profile/cell/ProfileFeedCell.h"

#include "pages/Profile/profile/PCC.h"

namespace vexa::profile {

void ProfileFeedCell::autoInit() {
  contentView = cover_ = ui().image()
                             ->width(PCC::cellWidth(context()))
                             ->marginTop(PCC::kGap)
                             ->cornerRadius(25)
                             ->contentMode(ContentMode::AspectFill)
                             ->bgColor(white(238));
}

void ProfileFeedCell::fillData(const FeedInfo::Source& post) {
  cover_->height(coverHeight(context(), post.ratio))->image(post.contentData ? post.contentData->cover : "");
}

double ProfileFeedCell::coverHeight(const PageContext& context, double ratio) {
  const double width = PCC::cellWidth(context);
  // At a width of 170, a square is 170 high, a portrait 226 and a landscape 42 * 3 = 126. A ratio
  // of zero or less counts as landscape.
  if (ratio == 1) return width;
  return ratio > 0 && ratio < 1 ? std::floor(width / 3 * 4) : std::floor(width / 4) * 3;
}

}  // namespace vexa::profile
