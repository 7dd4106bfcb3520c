/*
 * Reads single comments, and thread rows that consist of a parent comment and its replies, both
 * through CommentInfo::from. Neither reader sets untilTime, which keeps its default.
 */
#include "pages/model/CommentInfo.h"

namespace vexa {

CommentInfo CommentInfo::from(const Value& comment) {
  // Read once as an optional, so that user and hasUser cannot disagree.
  const auto user = readOptional<UserProfile>(comment["user"]);
  return {
      .commentId = comment["commentId"].toText(),
      .postId = comment["postId"].toText(),
      .content = comment["content"].toText(),
      .commentTimeDesc = comment["commentTimeDesc"].toText(),
      .toName = comment["toName"].toText(),
      .liked = readFlag(comment["liked"]),
      .likeCount = readCount(comment["likeCount"]),
      .user = user.value_or(UserProfile()),
      .hasUser = user.has_value(),
  };
}

CommentListItem CommentListItem::from(const Value& item) {
  // An absent remain stays empty and so can be told from 0, whereas an absent reply count becomes
  // 0.
  return {
      .parentComment = CommentInfo::from(item["parentComment"]),
      .childrenComment = readList<CommentInfo>(item["childrenComment"]),
      .childrenCommentCount = readCount(item["childrenCommentCount"]),
      .remain = readWhole(item["remain"]),
  };
}

}  // namespace vexa
