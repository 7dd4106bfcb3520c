#pragma once

#include "host/runtime/Bound.h"
#include "pages/model/CommentInfo.h"

// What the page hands to its views, which never send a request themselves.
namespace vexa::feeddetail {

struct RequestActions {
  Action loadMoreComment;
  Action reloadFeedData;
};

struct FeedActions {
  using LikeCompletion = std::function<void(bool liked)>;

  std::function<void(const LikeCompletion&)> like;
  // Both aim the comment panel at the post; only the first opens it.
  Action comment;
  Action aimAtPost;
  // Offers to delete or to report the post.
  Action share;
};

struct CommentActions {
  using OnComment = std::function<void(const CommentInfo&)>;

  // Gets the comment as it is before it flips.
  OnComment like;
  OnComment comment;
  // Offers to delete the comment or, where the user may not, to report the post.
  OnComment more;
  std::function<void(const Ref<CommentListItem>&)> showAll;
};

}  // namespace vexa::feeddetail
