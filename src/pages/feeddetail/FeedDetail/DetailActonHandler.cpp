#include "pages/feeddetail/FeedDetail/DetailActonHandler.h"

#include "pages/model/OwnProfile.h"

namespace vexa::feeddetail {

void DetailActonHandler::handleLikeFeed(FeedInfo& post, const FeedActions::LikeCompletion& completion) {
  if (!post.source.contentData) return;
  auto& content = *post.source.contentData;
  http().post("vexa/feed/like",
              {{"contentId", content.id}, {"action", content.liked ? "CANCEL_LIKE_POST" : "LIKE_POST"}}, {},
              Alerts::Off);
  content.liked = !content.liked;
  content.likeCount = std::max<int64_t>(content.likeCount + (content.liked ? 1 : -1), 0);
  completion(content.liked);
}

void DetailActonHandler::handleCommentFeed(std::optional<CommentInfo> comment, bool noKeyboard) {
  const auto answeredId = comment ? std::optional(comment->commentId) : std::nullopt;
  const auto published = [this, answeredId](const Answer& answer) {
    if (!answer.hasData() || !mainView_->dataSource) return;
    const auto added = publishedComment(answer.data());
    answeredId ? insertReply(added, *answeredId) : insertComment(added);
    mainView_->updateCommentCount(1);
  };
  mainView_->commentHandler->handleCommentFeed({mainView_->data, std::move(comment)}, bound(published),
                                               noKeyboard);

  if (!answeredId || !mainView_->commentHandler->isPanelShowing()) return;
  if (const auto at = mainView_->indexPathOf(*answeredId)) mainView_->tableView->scrollToRow(*at);
}

CommentInfo DetailActonHandler::publishedComment(const Value& data) const {
  auto comment = CommentInfo::from(data);
  if (!comment.user.source.empty()) return comment;
  if (const auto own = loadOwnProfile(context())) {
    comment.user = *own;
    comment.hasUser = true;
  }
  return comment;
}

void DetailActonHandler::insertComment(CommentInfo comment) {
  auto& rows = mainView_->dataSource->rows;
  rows.insert(rows.begin(), std::make_shared<CommentListItem>(CommentListItem{std::move(comment)}));
  if (rows.size() == 1) mainView_->resetSectionsReuseId(true);
}

void DetailActonHandler::insertReply(CommentInfo reply, std::string_view answeredId) {
  const auto row = mainView_->dataSource->rowOf(answeredId);
  if (!row) return;
  row->childrenComment.insert(row->childrenComment.begin(), std::move(reply));
  ++row->childrenCommentCount;
}

}  // namespace vexa::feeddetail
