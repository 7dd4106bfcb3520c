// What the page does when its post or a comment has changed elsewhere.

#include "pages/feeddetail/FeedDetail/DetailCommentActionHandler.h"
#include "pages/feeddetail/FeedDetail/FeedDetailPage.h"
#include "pages/util/FirstPresent.h"

namespace vexa::feeddetail {

// autoInit calls this before the first request, so a message can arrive while data_ is still null;
// detailBackReloadFeedList checks for that.
void FeedDetailPage::addNotification() {
  window().listen("Feed_List_To_Lua", bound([this](const Map& envelope) {
                    // The message may lie under "event_msg", under "msg", or be the envelope
                    // itself.
                    const Value message = firstPresent({envelope["event_msg"], envelope["msg"], envelope});
                    if (message["action"].text() == "detailBack") detailBackReloadFeedList(message["param"]);
                  }));
}

// Deleting a comment with 3 replies moves the count by -1 - 3 = -4. The replies are counted before
// the handler is told of the deletion.
void FeedDetailPage::deleteComment(const std::string& commentId, const std::string& postId) {
  // The post's count includes the replies, which go with their comment.
  mainView_->updateCommentCount(-1 - dataSource_->replyCountOf(commentId));
  if (postId == data_->source.id) commentActionHandler_->handleDeletedComment(commentId);
}

void FeedDetailPage::detailBackReloadFeedList(const Value& param) {
  if (!data_ || !data_->source.contentData) return;
  const auto postId = readText(firstPresent({param["feedId"], param["feedid"], param["source"]["id"]}));
  // A message about another post changes nothing here.
  if (postId != data_->source.id) return;

  auto& content = *data_->source.contentData;
  // Kept for the comparison below, and as the fallback when the message brings no "commentCount".
  // A message with only a new like redraws the post; a count going from 5 to 7 also reloads the
  // thread.
  const int64_t commentsBefore = content.commentCount;
  if (param["isLike"].isPresent()) content.liked = readFlag(param["isLike"]);
  content.likeCount = readCount(param["likeCount"], content.likeCount);
  content.commentCount = readCount(param["commentCount"], commentsBefore);
  mainView_->bindData(data_);
  if (content.commentCount != commentsBefore) requestCommonList(true);
}

}  // namespace vexa::feeddetail
