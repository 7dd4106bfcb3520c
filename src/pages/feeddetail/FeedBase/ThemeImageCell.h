#pragma once

#include "pages/feeddetail/FeedBase/FeedCellFooterView.h"

namespace vexa::feeddetail {

// The post: its picture, its text (folded while it is long), its place and the footer.
class ThemeImageCell : public BaseView {
 public:
  // `refresh` redraws the list.
  void autoInit(FeedActions actions, Action refresh);

  // A post without content shows nothing.
  void bindData(Ref<FeedInfo> post);

 private:
  Ref<View> placeRow();
  FeedInfo::ContentData* content() const;
  double heightOf(const RichText& text) const;
  void bindText(FeedInfo::ContentData& content);
  void calculateContent(std::string text, double height);
  void bindPicture();
  void bindFooterData() { footer_->bindData(data_); }
  void unfold();
  void offerSaving();

  Action refresh_;
  double imageWidth_ = 0;
  double textWidth_ = 0;
  Ref<FeedInfo> data_;
  // The text that the label shows folded, which a redraw need not measure again.
  std::string folded_;

  Ref<ImageView> picture_;
  Ref<Label> text_;
  Ref<View> placeRow_;
  Ref<Label> place_;
  Ref<FeedCellFooterView> footer_;
};

}  // namespace vexa::feeddetail
