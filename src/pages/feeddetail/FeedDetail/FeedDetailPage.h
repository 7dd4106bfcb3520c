#pragma once

#include "pages/feeddetail/Actions.h"
#include "pages/model/FeedInfo.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa {
class ErrorView;
}

namespace vexa::feeddetail {

class DetailActonHandler;
class DetailCommentActionHandler;
class FeedDetailMainView;
struct CommentThread;

// One post with its two-level comment thread. It is opened with "postId", and "source" for the statistics.
class FeedDetailPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  RequestActions loadCommentAction();
  FeedActions feedActionMapper();
  CommentActions commentActionMapper();

  void requestData();
  void requestFeedDetail();
  void requestCommonList(bool refresh);
  void showPost(const Value& post);
  void showComments(const Value& page, bool refresh);
  void showErrorView();

  void likePost(const FeedActions::LikeCompletion& completion);
  void offerPostActions();
  void offerCommentActions(const CommentInfo& comment);
  void recordLike(std::string_view type, std::string_view remoteId);

  // What happens to the post elsewhere, in FeedDetailPage+Noti.cpp.
  void addNotification();
  void deleteComment(const std::string& commentId, const std::string& postId);
  void detailBackReloadFeedList(const Value& param);

  std::string feedId_;
  Ref<FeedInfo> data_;
  Ref<CommentThread> dataSource_;
  // The "index" of the next page of comments.
  Value commentIndex_ = 0;
  // Rises when a refresh of the thread begins and when it ends; answers of an earlier round are dropped.
  int commentRound_ = 0;

  Ref<FeedDetailMainView> mainView_;
  Ref<ErrorView> errorView_;
  Ref<DetailActonHandler> actionHandler_;
  Ref<DetailCommentActionHandler> commentActionHandler_;
};

}  // namespace vexa::feeddetail
