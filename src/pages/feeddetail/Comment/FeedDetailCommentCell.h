#pragma once

#include "pages/feeddetail/Comment/CommentView.h"

namespace vexa::feeddetail {

// One row of the thread: a comment, the replies loaded so far, and a button that loads more of them.
class FeedDetailCommentCell : public BaseView {
 public:
  void autoInit(CommentActions actions);

  void fillData(const Ref<CommentListItem>& item, const FeedInfo& post);

 private:
  Ref<View> expandButton();
  void fillReplies(const FeedInfo& post, std::optional<size_t> fadeInFrom);
  void expand();

  CommentActions actions_;
  Ref<CommentListItem> item_;
  // How many replies showed when the button was tapped.
  std::optional<size_t> expandedAt_;

  Ref<CommentView> parent_;
  Ref<View> replyColumn_;
  // Kept from one row to the next; the first ones are in the column.
  std::vector<Ref<CommentView>> replies_;
  Ref<View> expandButton_;
  Ref<Label> expandLabel_;
};

}  // namespace vexa::feeddetail
