#pragma once

#include "host/runtime/Bound.h"
#include "pages/model/CommentInfo.h"

namespace vexa::feeddetail {

// The comment or reply of a row with this id, or null. It is good until the row changes.
CommentInfo* findComment(CommentListItem& row, std::string_view commentId);

// The rows of a post's thread, which the page, its main view and its handlers share. Rows shift while a
// request is under way, so whatever an answer changes is found by its comment id.
struct CommentThread {
  std::vector<Ref<CommentListItem>> rows;
  // The last page has arrived: the end row follows the others.
  bool ended = false;

  void append(const Value& lists);
  // The number of the row that holds this comment or reply.
  std::optional<size_t> rowNumberOf(std::string_view commentId) const;
  Ref<CommentListItem> rowOf(std::string_view commentId) const;
  // All the replies of a top-level comment, loaded or not; a reply has none.
  int64_t replyCountOf(std::string_view commentId) const;
  // A top-level comment takes its replies with it, and the last one the end row.
  void remove(std::string_view commentId);
};

}  // namespace vexa::feeddetail
