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

void DetailCommentActionHandler::requestSecondCommentDetail(const Ref<CommentListItem>& row) {
  const auto loaded = std::ssize(row->childrenComment);
  const Map parameters{{"commentId", row->parentComment.commentId},
                       {"index", loaded},
                       {"count", row->childrenCommentCount - loaded}};
  parameters.put("untilTime", row->untilTime);

  window().showLoading();
  http().post("vexa/feed/comment/detail", parameters, bound([this, row](const Answer& answer) {
                window().hideLoading();
                if (!answer.success) return;
                row->untilTime = answer.data()["untilTime"];
                if (answer.data()["lists"].isPresent()) appendReplies(*row, answer.data());
              }));
}

void DetailCommentActionHandler::appendReplies(CommentListItem& row, const Value& data) {
  for (auto& reply : readList<CommentInfo>(data["lists"])) {
    reply.untilTime = row.untilTime;
    row.childrenComment.push_back(std::move(reply));
  }
  row.remain = readWhole(data["remain"]).value_or(0);
  if (const auto at = mainView_->indexPathOf(row.parentComment.commentId))
    mainView_->tableView->reloadRow(*at);
}

void DetailCommentActionHandler::handleDeletedComment(std::string_view commentId) {
  mainView_->dataSource->remove(commentId);
  if (mainView_->dataSource->rows.empty()) mainView_->resetSectionsReuseId();
  mainView_->tableView->reloadData();
}

}  // namespace vexa::feeddetail
