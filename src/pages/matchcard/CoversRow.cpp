/*
 * Lays out up to three post covers side by side. Each call of `fillData` rebuilds the strip from
 * nothing, and `cover` works out a picture's place from its index and the number shown.
 */
#include "pages/matchcard/CoversRow.h"

#include "pages/matchcard/Card.h"

namespace vexa::matchcard {
namespace {

constexpr size_t kMostCovers = 3;
constexpr double kHeight = 109;
constexpr double kGap = 3;
constexpr double kRadius = 15;

}  // namespace

void CoversRow::autoInit() {
  contentView = ui().view()->size(contentWidth(context()), kHeight)->gravity(Gravity::CenterX);
}

void CoversRow::fillData(const std::vector<FeedInfo>& posts) {
  contentView->removeAllSubviews();
  if (posts.empty())
    contentView->addView(icon("ic_empty_card_list.png")->size(kHeight, kHeight)->gravity(Gravity::Center));
  // Five posts give 3 covers; no posts give 0, so only the placeholder appears.
  const size_t count = std::min(posts.size(), kMostCovers);
  for (size_t i = 0; i < count; ++i) contentView->addView(cover(posts[i], i, count));
}

// A single cover is a square; several share the row.
Ref<View> CoversRow::cover(const FeedInfo& post, size_t index, size_t count) const {
  // On a screen 390 wide the content is 330. Three covers are (330 - 6) / 3 = 108 wide and start
  // at 0, 111 and 222, so the last ends at 330.
  const double width = count == 1 ? kHeight : (contentWidth(context()) - kGap * (count - 1)) / count;
  // Only the strip's outer corners are round; a single cover is both first and last and gets all
  // four.
  const double left = index == 0 ? kRadius : 0;
  const double right = index + 1 == count ? kRadius : 0;
  const auto& content = post.source.contentData;
  // A post without content data keeps its place as a plain background.
  return ui()
      .image(content ? content->cover : "")
      ->contentMode(ContentMode::AspectFill)
      ->size(width, kHeight)
      ->marginLeft(index * (width + kGap))
      ->corners({left, right, right, left})
      ->bgColor(WHITE_230);
}

}  // namespace vexa::matchcard
