#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// One picture of the grid, with the marks that it may carry.
class ImageCell : public BaseView {
 public:
  using ClickBlock = std::function<void(size_t position, ImageCell& cell)>;
  struct Frame {
    double width = 0;
    double height = 0;
    double cornerRadius = 0;
    // The spacing before the cell in its row.
    double left = 0;
  };

  // From 1.
  size_t position = 1;

  void autoInit(ClickBlock clickBlock);
  // An empty frame is ignored.
  void resetFrame(const Frame& frame);
  void bindImage(std::string_view imgUrl, bool isAuth, size_t place = 1, bool repetition = false);
  // The strip that says that the picture has been seen before.
  void createTagView(bool repetition);
  void clear() { picture_->image(""); }

 private:
  Ref<ImageView> picture_;
  Ref<View> authLabel_;
  Ref<View> tagView_;
};

// The pictures of a post in three columns: two by two when there are four, and enlarged when there is one.
class FeedGridImageView : public BaseView {
 public:
  static constexpr int DEFAULT_MAX_IMAGE_COUNT = 9;

  void autoInit(ImageCell::ClickBlock clickCallBack = {});
  // Without pictures the grid is hidden.
  void showImages(const std::vector<std::string>& addresses);

  // These take effect at the next `showImages`, and ignore a value that makes no sense.
  void setMaxImageCount(int count) { setIf(count > 0, maxCount_, count); }
  void setImageColumns(int count) { setIf(count > 0, columns_, count); }
  // Height by width.
  void setImageRatio(double ratio) { setIf(ratio > 0, ratio_, ratio); }
  void setSingleImageScaleSize(double scale) { setIf(scale > 0, singleScale_, scale); }
  void setImageRadius(double radius) { setIf(radius > 0, radius_, radius); }
  void setVerticalItemSpace(double space) { setIf(space >= 0, verticalSpace_, space); }
  // Lists by position, in which only `true` counts.
  void setAuthFlag(const Value& flags) { authFlags_ = flags.items(); }
  void setRepetitionTab(const Value& flags) { repeatFlags_ = flags.items(); }

 private:
  template <typename T>
  static void setIf(bool acceptable, T& setting, T value) {
    if (acceptable) setting = value;
  }
  Ref<ImageCell> cellAt(size_t index);
  Ref<View> emptyRow(size_t index);

  ImageCell::ClickBlock clickCallBack_;
  int maxCount_ = DEFAULT_MAX_IMAGE_COUNT;
  int columns_ = 3;
  double ratio_ = 1;
  double singleScale_ = 1.3;
  double radius_ = 4;
  double verticalSpace_ = 3;
  std::vector<Value> authFlags_;
  std::vector<Value> repeatFlags_;
  std::vector<Ref<View>> rows_;
  std::vector<Ref<ImageCell>> cells_;
};

}  // namespace vexa
