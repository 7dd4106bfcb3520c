#include "pages/feeddetail/FeedDetail/DetailCommentActionHandler.h"

namespace vexa::feeddetail {

void DetailCommentActionHandler::handleLike(const CommentInfo& comment) {
  const bool liked = !comment.liked;
  http().post("vexa/feed/like",
              {{"contentId", comment.commentId}, {"action", liked ? "LIKE_COMMENT" : "CANCEL_LIKE_COMMENT"}},
              bound([this, liked, id = comment.commentId](const Answer& answer) {
                const auto row = mainView_->dataSource->rowOf(id);
                if (!answer.success || !row) return;
                CommentInfo& current = *findComment(*row, id);
                current.liked = liked;
                current.likeCount = readCount(answer.data()["likeCount"], current.likeCount);
              }));
}

void DetailCommentActionHandler::requestSecondCommentDetail(const CommentListItem& item) {
  const std::string id = item.parentComment.commentId;
  const auto loaded = std::ssize(item.childrenComment);
  const Map parameters{{"commentId", id}, {"index", loaded}, {"count", item.childrenCommentCount - loaded}};
  parameters.put("untilTime", untilTimes_[id]);

  window().showLoading();
  http().post("vexa/feed/comment/detail", parameters, bound([this, id](const Answer& answer) {
                window().hideLoading();
                if (!answer.success) return;
                if (answer.data()["lists"].isPresent()) appendReplies(id, answer.data());
                untilTimes_[id] = answer.data()["untilTime"];
              }));
}

void DetailCommentActionHandler::appendReplies(const std::string& commentId, const Value& data) {
  const auto at = mainView_->indexPathOf(commentId);
  if (!at) return;
  CommentListItem& row = *mainView_->dataSource->rows[at->row];
  for (auto& reply : readList<CommentInfo>(data["lists"])) {
    reply.untilTime = data["untilTime"];
    row.childrenComment.push_back(std::move(reply));
  }
  row.remain = readWhole(data["remain"]).value_or(0);
  mainView_->tableView->reloadRow(*at);
}

void DetailCommentActionHandler::handleDeletedComment(std::string_view commentId) {
  mainView_->dataSource->remove(commentId);
  if (mainView_->dataSource->rows.empty()) mainView_->resetSectionsReuseId();
  mainView_->tableView->reloadData();
}

}  // namespace vexa::feeddetail
