/*
 * Lays a post's pictures out in rows of cells, and keeps both rows and cells for the next call.
 * `showImages` works out the grid from the settings, empties the column, and refills it row by row
 * through `emptyRow` and `cellAt`. A cell gets its size, then its picture and marks. The flag
 * lists are read by picture index in `showImages`, so they have to be set before it.
 */
#include "pages/view/feed/FeedGridImageView.h"

#include "host/navigation/Phone.h"
#include "host/services/FeedList.h"

namespace vexa {
namespace {

constexpr double kHorizontalSpace = 3;
constexpr double kStripHeight = 20;
constexpr Color kStripColor = RGBA(248, 85, 67, 0.8);

// A list may be shorter than the pictures, or empty; an index beyond its end counts as not set.
bool isSet(const std::vector<Value>& flags, size_t index) {
  return index < flags.size() && flags[index].flag();
}

}  // namespace

void ImageCell::autoInit(ClickBlock clickBlock) {
  picture_ = ui().image()->fillParent()->contentMode(ContentMode::AspectFill)->bgColor(WHITE_240);
  contentView = ui().view()->clipToBounds(true)->addView(picture_)->onClick(bound([this, clickBlock] {
    if (clickBlock) clickBlock(position, *this);
  }));
}

void ImageCell::resetFrame(const Frame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return;
  contentView->size(frame.width, frame.height)->marginLeft(frame.left)->cornerRadius(frame.cornerRadius);
  picture_->cornerRadius(frame.cornerRadius);
}

void ImageCell::bindImage(std::string_view imgUrl, bool isAuth, size_t place, bool repetition) {
  picture_->image(imgUrl);
  position = place;
  // The label is made when first needed. Since cells are reused, it is then hidden rather than
  // removed when a later picture lacks the mark.
  if (isAuth && !authLabel_) {
    authLabel_ = label("本人", 10, WHITE)->padding(Insets::xy(4, 1))->cornerRadius(4)->bgColor(DARK_0_40);
    contentView->addView(authLabel_->margin(Insets::all(5)));
  }
  if (authLabel_) authLabel_->hidden(!isAuth);
  createTagView(repetition);
}

void ImageCell::createTagView(bool repetition) {
  if (repetition && !tagView_) {
    const auto words =
        ui().row()
            ->gravity(Gravity::Center)
            ->addViews({
                icon("feed_repeat.png")->size(10, 10)->gravity(Gravity::CenterY)->marginRight(3),
                label("图片站内出现过", 10, WHITE),
            });
    tagView_ = ui().view()->size(kMatch, kStripHeight)->gravity(Gravity::Bottom)->bgColor(kStripColor);
    contentView->addView(tagView_->addView(words));
  }
  if (tagView_) tagView_->hidden(!repetition);
}

void FeedGridImageView::autoInit(ImageCell::ClickBlock clickCallBack) {
  clickCallBack_ = std::move(clickCallBack);
  const double side = FeedDimensions::of(context().phone.facilities).DimenItemPadding;
  contentView = ui().column()->width(context().kScreenWidth - 2 * side)->margin(Insets::xy(side, 0));
}

void FeedGridImageView::showImages(const std::vector<std::string>& addresses) {
  contentView->gone(addresses.empty());
  if (addresses.empty()) return;

  const size_t wanted = std::min<size_t>(addresses.size(), maxCount_);
  const size_t perRow = wanted == 4 ? 2 : columns_;
  // The grid has no more rows than columns: three columns hold 9 pictures even if the maximum is
  // 12, and two hold 4.
  const size_t drawn = std::min(wanted, perRow * perRow);
  // Goes by `columns_` rather than `perRow`, so four pictures keep the size they have in three
  // columns. A width of 336 gives (336 - 6) / 3 = 110, and a single picture 110 * 1.3 = 143.
  const double columnWidth = (contentView->box().width - (columns_ - 1) * kHorizontalSpace) / columns_;
  const double width = columnWidth * (wanted == 1 ? singleScale_ : 1);

  contentView->removeAllSubviews();
  for (size_t index = 0; index < drawn; ++index) {
    const bool startsRow = index % perRow == 0;
    if (startsRow) contentView->addView(emptyRow(index / perRow));
    const auto cell = cellAt(index);
    cell->resetFrame({width, width * ratio_, radius_, startsRow ? 0 : kHorizontalSpace});
    cell->bindImage(addresses[index], isSet(authFlags_, index), index + 1, isSet(repeatFlags_, index));
    rows_[index / perRow]->addView(cell);
  }
  // Cells left over from a longer post stay in `cells_`, but let go of their pictures.
  for (size_t unused = drawn; unused < cells_.size(); ++unused) cells_[unused]->clear();
}

Ref<ImageCell> FeedGridImageView::cellAt(size_t index) {
  // Adds at most one cell, so indexes have to be asked for in ascending order from 0, as
  // `showImages` does; `emptyRow` relies on the same.
  if (index == cells_.size()) cells_.push_back(make<ImageCell>(clickCallBack_));
  return cells_[index];
}

Ref<View> FeedGridImageView::emptyRow(size_t index) {
  if (index == rows_.size()) rows_.push_back(ui().row());
  return rows_[index]->removeAllSubviews()->marginTop(index == 0 ? 0 : verticalSpace_);
}

}  // namespace vexa
