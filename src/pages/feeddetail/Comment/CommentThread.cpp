/*
 * Finds and changes the rows of a thread by comment id. The lookups build on `findComment`, so a
 * reply's id leads to the row of its parent, and each is a scan from the first row.
 */
#include "pages/feeddetail/Comment/CommentThread.h"

namespace vexa::feeddetail {

CommentInfo* findComment(CommentListItem& row, std::string_view commentId) {
  if (row.parentComment.commentId == commentId) return &row.parentComment;
  const auto reply = std::ranges::find(row.childrenComment, commentId, &CommentInfo::commentId);
  return reply == row.childrenComment.end() ? nullptr : &*reply;
}

void CommentThread::append(const Value& lists) {
  for (const auto& item : lists.items()) {
    rows.push_back(std::make_shared<CommentListItem>(CommentListItem::from(item)));
  }
}

std::optional<size_t> CommentThread::rowNumberOf(std::string_view commentId) const {
  for (size_t number = 0; number < rows.size(); ++number) {
    if (findComment(*rows[number], commentId)) return number;
  }
  return std::nullopt;
}

Ref<CommentListItem> CommentThread::rowOf(std::string_view commentId) const {
  const auto number = rowNumberOf(commentId);
  return number ? rows[*number] : nullptr;
}

int64_t CommentThread::replyCountOf(std::string_view commentId) const {
  const auto row = rowOf(commentId);
  if (!row || row->parentComment.commentId != commentId) return 0;
  // The larger number wins: a stored count of 2 with 3 replies loaded gives 3.
  return std::max<int64_t>(row->childrenCommentCount, std::ssize(row->childrenComment));
}

void CommentThread::remove(std::string_view commentId) {
  // This reference keeps the row alive while it is erased from `rows`.
  const auto row = rowOf(commentId);
  if (!row) return;
  if (row->parentComment.commentId == commentId) {
    std::erase(rows, row);
    if (rows.empty()) ended = false;
    return;
  }
  auto& replies = row->childrenComment;
  // The search cannot fail: `rowOf` found the id in this row, and it is not the parent's.
  replies.erase(std::ranges::find(replies, commentId, &CommentInfo::commentId));
  // The check keeps the count from going below zero.
  if (row->childrenCommentCount > 0) --row->childrenCommentCount;
}

}  // namespace vexa::feeddetail
