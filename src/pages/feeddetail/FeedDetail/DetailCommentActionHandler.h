#pragma once

#include "pages/feeddetail/FeedDetail/FeedDetailMainView.h"

namespace vexa::feeddetail {

// Likes comments, loads their further replies, and takes deleted ones out of the thread.
class DetailCommentActionHandler : public BaseClass {
 public:
  void autoInit(Ref<FeedDetailMainView> mainView) { mainView_ = std::move(mainView); }

  // Asks for the opposite of the comment's present state. The answer shows at the row's next redraw.
  void handleLike(const CommentInfo& comment);
  // The replies go into this very row: one that a refresh has put in its place starts from its own.
  void requestSecondCommentDetail(const Ref<CommentListItem>& row);
  void handleDeletedComment(std::string_view commentId);

 private:
  void appendReplies(CommentListItem& row, const Value& data);

  Ref<FeedDetailMainView> mainView_;
};

}  // namespace vexa::feeddetail
