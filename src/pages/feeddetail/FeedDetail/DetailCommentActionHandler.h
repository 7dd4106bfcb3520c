#pragma once

#include "pages/feeddetail/FeedDetail/FeedDetailMainView.h"

namespace vexa::feeddetail {

// Likes comments, loads their further replies, and takes deleted ones out of the thread.
class DetailCommentActionHandler : public BaseClass {
 public:
  void autoInit(Ref<FeedDetailMainView> mainView) { mainView_ = std::move(mainView); }

  // Asks for the opposite of the comment's present state. The answer shows at the row's next redraw.
  void handleLike(const CommentInfo& comment);
  void requestSecondCommentDetail(const CommentListItem& item);
  void handleDeletedComment(std::string_view commentId);

 private:
  void appendReplies(const std::string& commentId, const Value& data);

  Ref<FeedDetailMainView> mainView_;
  // Of the last replies answer, by top-level comment id.
  std::map<std::string, Value> untilTimes_;
};

}  // namespace vexa::feeddetail
