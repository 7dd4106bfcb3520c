/*
 * Loads one post and its comments through two separate requests and hands the answers to the main
 * view. User actions come back through the callback tables built here, which pass them to the two
 * action handlers, to the alerts or to the next comment request. The post lives in data_ and the
 * thread in dataSource_, which is emptied and refilled in place. Comment answers are matched
 * against commentRound_, so that an answer to an outdated request can't mix its rows into a newer
 * thread.
 */
#include "pages/feeddetail/FeedDetail/FeedDetailPage.h"

#include "pages/feeddetail/Alert/ActionAlerts.h"
#include "pages/feeddetail/Common.h"
#include "pages/feeddetail/FeedDetail/DetailActonHandler.h"
#include "pages/feeddetail/FeedDetail/DetailCommentActionHandler.h"
#include "pages/util/LocationUtils.h"
#include "pages/view/ErrorView.h"

namespace vexa::feeddetail {
namespace {

constexpr int kCommentsPerPage = 20;
constexpr int kPostIsGone = 40002;

}  // namespace

void FeedDetailPage::autoInit() {
  // Read first, because both requests made at the end of this method send it.
  feedId_ = toolkit().gotoParamWithKey("postId").toText();
  dataSource_ = std::make_shared<CommentThread>();
  mainView_ = make<FeedDetailMainView>(loadCommentAction(), feedActionMapper(), commentActionMapper());
  // Both handlers are given the main view, so it has to exist before them.
  actionHandler_ = make<DetailActonHandler>(mainView_);
  commentActionHandler_ = make<DetailCommentActionHandler>(mainView_);
  window().addView(mainView_);
  addNotification();
  requestData();
}

// Both callbacks end in requestCommonList: false goes on from commentIndex_, true starts again at
// index 0.
RequestActions FeedDetailPage::loadCommentAction() {
  return {
      .loadMoreComment = bound([this] { requestCommonList(false); }),
      .reloadFeedData = bound([this] { requestCommonList(true); }),
  };
}

// No comment is passed for "comment" and "aimAtPost", which makes the post itself the target; the
// two differ only in the extra true.
FeedActions FeedDetailPage::feedActionMapper() {
  return {
      .like = bound([this](const FeedActions::LikeCompletion& completion) { likePost(completion); }),
      .comment = bound([this] { actionHandler_->handleCommentFeed(std::nullopt); }),
      .aimAtPost = bound([this] { actionHandler_->handleCommentFeed(std::nullopt, true); }),
      .share = bound([this] { offerPostActions(); }),
  };
}

CommentActions FeedDetailPage::commentActionMapper() {
  return {
      .like = bound([this](const CommentInfo& comment) {
        commentActionHandler_->handleLike(comment);
        recordLike("comment", kWithheldId);
      }),
      .comment = bound([this](const CommentInfo& comment) { actionHandler_->handleCommentFeed(comment); }),
      .more = bound([this](const CommentInfo& comment) { offerCommentActions(comment); }),
      .showAll = bound([this](const Ref<CommentListItem>& row) {
        commentActionHandler_->requestSecondCommentDetail(row);
      }),
  };
}

// Neither request waits for the other, so the comments may be answered before the post.
void FeedDetailPage::requestData() {
  requestFeedDetail();
  requestCommonList(true);
}

void FeedDetailPage::requestFeedDetail() {
  const auto position = context().load<LocationUtils>().getLocation();
  http().post("vexa/feed/profile/index", position.addTo({{"postId", feedId_}}),
              bound([this](const Answer& answer) {
                // A successful answer whose data isn't a table is treated like a failure.
                if (answer.success && answer.data().isTable()) return showPost(answer.data());
                // A post that is gone closes the page. Other failures show the error view, where a
                // tap tries again.
                readWhole(answer.error["errcode"]) == kPostIsGone ? closeSoon(context()) : showErrorView();
              }));
}

void FeedDetailPage::showPost(const Value& post) {
  data_ = std::make_shared<FeedInfo>(FeedInfo::from(post));
  mainView_->bindData(data_);
  // Sent for each post that is shown, so also after a retry that succeeds. A page opened without
  // "source" reports "--".
  record(context(), "vexa_detail_pv",
         {{"remote_id", data_->source.userInfo.userId},
          {"feed_id", feedId_},
          {"page", toolkit().gotoParamWithKey("source").toText("--")}});
}

void FeedDetailPage::showErrorView() {
  // Built at the first failure and reused later, so its click handler is attached once. The
  // handler undoes what the lines below do: it takes the error view away and shows the content
  // again.
  if (!errorView_) {
    errorView_ = make<ErrorView>();
    errorView_->contentView->onClick(bound([this] {
      requestData();
      errorView_->contentView->removeFromSuper();
      mainView_->contentLayer->hidden(false);
    }));
  }
  mainView_->dismissKeyboard();
  mainView_->contentLayer->hidden(true);
  window().addView(errorView_);
}

void FeedDetailPage::requestCommonList(bool refresh) {
  // Makes answers still under way outdated. If a next page was requested in round 3, a refresh
  // starts round 4, and the late answer fails the comparison below.
  if (refresh) ++commentRound_;
  const auto answered = [this, refresh, round = commentRound_](const Answer& answer) {
    if (round != commentRound_) return;
    // Without data the rows and commentIndex_ stay as they were, so a retry can ask for the same
    // page again.
    answer.hasData() ? showComments(answer.data(), refresh) : mainView_->handlerLoadCommentError();
  };
  http().post("vexa/feed/comment/list",
              {{"count", kCommentsPerPage},
               {"index", refresh ? Value(0) : commentIndex_},
               {"type", 1},
               {"postId", feedId_}},
              bound(answered), Alerts::Off);
}

void FeedDetailPage::showComments(const Value& page, bool refresh) {
  if (refresh) {
    // A next page requested while the refresh was under way carries the refresh's own round but
    // the old index. Raising the round again drops its answer if it comes later; if it came
    // earlier, its rows are cleared here.
    ++commentRound_;
    dataSource_->rows.clear();
  }
  // Without "next" the index returns to 0, where a refresh starts too.
  commentIndex_ = page["next"].isPresent() ? page["next"] : Value(0);
  dataSource_->append(page["lists"]);
  mainView_->setNeedRefresh(dataSource_, readCount(page["total"]), readFlag(page["remain"]));
}

// Reads data_, so a post must have been shown first. The caller's completion runs before the
// statistic is recorded, and both happen whichever value liked has.
void FeedDetailPage::likePost(const FeedActions::LikeCompletion& completion) {
  actionHandler_->handleLikeFeed(*data_, bound([this, completion](bool liked) {
    completion(liked);
    recordLike("feed", data_->source.userInfo.userId);
  }));
}

void FeedDetailPage::recordLike(std::string_view type, std::string_view remoteId) {
  record(context(), "vexa_detail_click_like",
         {{"remote_id", remoteId}, {"feed_id", data_->source.id}, {"type", type}});
}

void FeedDetailPage::offerPostActions() {
  if (isSignedInUser(context(), data_->source.userInfo.userId)) {
    make<DeleteFeedAlert>(feedId_);
  } else {
    make<ReportFeedAlert>(feedId_);
  }
}

void FeedDetailPage::offerCommentActions(const CommentInfo& comment) {
  mainView_->dismissKeyboard();
  // A comment can be deleted by its own author and by the author of the post.
  if (isSignedInUser(context(), comment.user.userId) ||
      isSignedInUser(context(), data_->source.userInfo.userId)) {
    // The ids are copied into the callback, because it runs after this method has returned and the
    // comment reference may no longer be valid then.
    make<DeleteCommentAlert>(
        comment.commentId,
        bound([this, id = comment.commentId, postId = comment.postId] { deleteComment(id, postId); }));
  } else {
    make<ReportFeedAlert>(feedId_);
  }
}

}  // namespace vexa::feeddetail
