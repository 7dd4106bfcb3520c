#pragma once

#include "pages/util/BaseClass.h"

// The small rows around the comments.
namespace vexa::feeddetail {

class DetailCommentHeaderCell : public BaseView {
 public:
  void autoInit();
  // Only the text shows.
  void updateCommentCount(int64_t /*count*/, std::string_view text) { title_->text(text); }

 private:
  Ref<Label> title_;
};

class FeedDetailSectionHeaderLoadingCell : public BaseView {
 public:
  void autoInit();
};

class FeedDetailNoMoreCommentCell : public BaseView {
 public:
  void autoInit();
};

// A blank row.
class FeedDetailFooterCell : public BaseView {
 public:
  void autoInit(double height);
};

// Stands where the comments would: there are none, or they could not be loaded.
class DetailNoDataView : public BaseView {
 public:
  Ref<Label> lbTips;
  Ref<Label> lblTipDesc;

  void autoInit(Action callback = {});
};

}  // namespace vexa::feeddetail
