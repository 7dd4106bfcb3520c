#pragma once

#include "pages/model/UserProfile.h"

namespace vexa {

// One comment or reply.
struct CommentInfo {
  std::string commentId;
  std::string postId;
  std::string content;
  std::string commentTimeDesc;
  // Whom a reply answers.
  std::string toName;
  bool liked = false;
  int64_t likeCount = 0;
  UserProfile user;
  // Without one, `user` is empty.
  bool hasUser = false;
  // The page's own: that of the answer which brought this reply.
  Value untilTime;

  static CommentInfo from(const Value& comment);
};

// One row of a post's thread: a comment with the replies loaded so far.
struct CommentListItem {
  CommentInfo parentComment;
  std::vector<CommentInfo> childrenComment;
  // All of its replies, loaded or not.
  int64_t childrenCommentCount = 0;
  // Of the last replies answer: 1 while more follow, and where the next request goes on.
  std::optional<int64_t> remain;
  Value untilTime;

  static CommentListItem from(const Value& item);
};

}  // namespace vexa
