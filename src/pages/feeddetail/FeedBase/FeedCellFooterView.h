#pragma once

#include "pages/feeddetail/Actions.h"
#include "pages/view/LikeButton.h"

namespace vexa::feeddetail {

// An icon and a count, which reads as the default text while it is zero.
class FooterItem : public BaseView {
 public:
  // `callback` gets the label's text.
  void autoInit(std::string defaultText, std::string_view iconFile,
                std::function<void(const std::string&)> callback);

  void resetCount(int64_t count);

 private:
  std::string defaultText_;
  Ref<Label> label_;
};

// The row under a post: like, comment and more.
class FeedCellFooterView : public BaseView {
 public:
  void autoInit(FeedActions actions);

  // The post has its content.
  void bindData(const Ref<FeedInfo>& post);

 private:
  void showLiked(bool liked);

  Ref<LikeButton> likeButton_;
  Ref<FooterItem> commentItem_;
};

}  // namespace vexa::feeddetail
