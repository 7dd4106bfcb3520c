#pragma once

#include "pages/feeddetail/Actions.h"
#include "pages/model/FeedInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::feeddetail {

// One comment, or in its smaller form one reply. Its like flips at once, whatever the server answers.
class CommentView : public BaseView {
 public:
  void autoInit(CommentActions actions, bool isReply);

  // `comment` is one of `row`.
  void setData(Ref<CommentListItem> row, const CommentInfo& comment, const FeedInfo& post);

 private:
  Ref<View> titleRow(double left);
  Ref<View> textColumn(double left);
  Ref<View> likeItem();

  // A handler that gets the shown comment, unless that has been deleted.
  Action withComment(std::function<void(CommentInfo&)> handler);
  void like(CommentInfo& comment);
  void showLike(const CommentInfo& comment);

  CommentActions actions_;
  bool isReply_ = false;
  Ref<CommentListItem> row_;
  std::string commentId_;

  Ref<ImageView> avatar_;
  Ref<Label> title_;
  Ref<View> authorBadge_;
  Ref<Label> text_;
  Ref<Label> time_;
  Ref<ImageView> likeIcon_;
  Ref<Label> likeCount_;
};

}  // namespace vexa::feeddetail
