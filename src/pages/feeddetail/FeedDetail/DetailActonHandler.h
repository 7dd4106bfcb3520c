#pragma once

#include "pages/feeddetail/FeedDetail/FeedDetailMainView.h"

namespace vexa::feeddetail {

// Likes the post, and puts what the user writes into its thread.
class DetailActonHandler : public BaseClass {
 public:
  void autoInit(Ref<FeedDetailMainView> mainView) { mainView_ = std::move(mainView); }

  // Changes the record and completes at once; the server's answer is ignored.
  void handleLikeFeed(FeedInfo& post, const FeedActions::LikeCompletion& completion);
  // Aims the comment panel at a comment, or without one at the post.
  void handleCommentFeed(std::optional<CommentInfo> comment, bool noKeyboard = false);

 private:
  CommentInfo publishedComment(const Value& data) const;
  void insertComment(CommentInfo comment);
  void insertReply(CommentInfo reply, std::string_view answeredId);

  Ref<FeedDetailMainView> mainView_;
};

}  // namespace vexa::feeddetail
