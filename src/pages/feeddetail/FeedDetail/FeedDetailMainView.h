#pragma once

#include "host/ui/ListView.h"
#include "pages/feeddetail/Actions.h"
#include "pages/feeddetail/Comment/CommentBubble.h"
#include "pages/feeddetail/Comment/CommentThread.h"

namespace vexa::feeddetail {

class DetailNavigationBar;

// The navigation bar over one list of the post and its thread, and the comment panel.
class FeedDetailMainView : public BaseView {
 public:
  // Each is null until its first answer has arrived.
  Ref<FeedInfo> data;
  Ref<CommentThread> dataSource;

  // Holds the list and the comment panel.
  Ref<View> contentLayer;
  Ref<ListView> tableView;
  Ref<CommentBubble> commentHandler;

  void autoInit(RequestActions requests, FeedActions feedActions, CommentActions commentActions);

  // Also aims the comment panel at the post.
  void bindData(Ref<FeedInfo> post);
  // A page of comments has been added to the thread.
  void setNeedRefresh(Ref<CommentThread> thread, int64_t total, bool remain);
  void handlerLoadCommentError();
  void updateCommentCount(int64_t offset);
  // Chooses the sections for the present state, and redraws.
  void resetSectionsReuseId(bool addBlankRow = false);
  // Where the row with this comment or reply stands in the list.
  std::optional<IndexPath> indexPathOf(std::string_view commentId) const;
  void dismissKeyboard() { commentHandler->dismissKeyboard(); }

 private:
  Ref<ListView> makeTable();
  void addPostCells(const FeedActions& actions);
  void addThreadCells(const CommentActions& actions);
  size_t rowCount(size_t section) const;
  std::string_view reuseId(IndexPath at) const;
  void retryComments();

  RequestActions requests_;
  Action aimAtPost_;
  Ref<DetailNavigationBar> navBar_;
  std::vector<std::string_view> reuseIdList_;
  bool loadCommentListError_ = false;
  bool hasMoreComments_ = false;
  int64_t commentCount_ = 0;
};

}  // namespace vexa::feeddetail
