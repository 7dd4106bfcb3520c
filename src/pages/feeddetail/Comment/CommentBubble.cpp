/*
 * Joins the host's comment panel to the publish request. `handleCommentFeed` sets the target and
 * callback, the panel's `onSend` leads through `commentEnable` to `sendComment`, and the answer
 * ends in `published` and the callback. The small panel methods check `commentView_`, which stays
 * null when the host has no comment input.
 */
#include "pages/feeddetail/Comment/CommentBubble.h"

#include "host/ui/CommentPanel.h"
#include "pages/feeddetail/Common.h"

namespace vexa::feeddetail {

void CommentBubble::autoInit(const Ref<View>& contentLayer) {
  // Added before the panel, so it lies beneath it and catches touches beside it. It starts
  // untouchable, or it would block the list while the panel is closed.
  cancelFocusView_ =
      ui().view()->fillParent()->touchable(false)->onTouch(bound([this](TouchPhase) { dismissKeyboard(); }));
  contentLayer->addView(cancelFocusView_);
  if (!context().facility<CommentInput>()) return context().Toast("评论不可用，请更新最新版app", 2);

  if (context().IS_IOS) {
    commentView_ = CommentPanel::make(ui(), contentLayer);
  } else {
    commentView_ = CommentPanel::make(ui());
    contentLayer->addView(ui().view()->fillParent()->gravity(Gravity::Bottom)->addView(commentView_));
  }
  // The layer's tint is too faint to miss, and costs a blend of the whole list in every frame of a scroll.
  commentView_->onHeightChanged = bound([this] {
    cancelFocusView_->touchable(isPanelShowing())->bgColor(isPanelShowing() ? WHITE_235_04 : CLEAR);
  });
  commentView_->onSend = bound([this](const std::string& text) {
    if (commentEnable(text)) sendComment(text);
  });
}

void CommentBubble::handleCommentFeed(Target target, HttpRequestManager::Completion callback,
                                      bool noKeyboard) {
  data_ = std::move(target);
  callback_ = std::move(callback);
  // Each new target drops the text typed so far, even if it is the same target again.
  setInputText("");
  setPlaceHoler(data_.comment ? "回复:" + data_.comment->user.name : "说点什么…");
  // With `noKeyboard` the panel is only aimed at the target and stays as it was.
  if (!noKeyboard) showKeyboard();
}

void CommentBubble::showKeyboard() {
  if (commentView_) commentView_->show();
}

void CommentBubble::dismissKeyboard() {
  if (commentView_) commentView_->dismiss();
}

void CommentBubble::setInputText(std::string_view text) {
  if (commentView_) commentView_->setText(text);
}

void CommentBubble::setPlaceHoler(std::string_view text) {
  if (commentView_) commentView_->setPlaceholder(text);
}

bool CommentBubble::isPanelShowing() const {
  return commentView_ && commentView_->isShowing();
}

bool CommentBubble::commentEnable(std::string_view text) {
  // Only spaces count as blank: "" and "   " are refused, " a " passes.
  return text.find_first_not_of(' ') != std::string_view::npos;
}

void CommentBubble::sendComment(const std::string& text) {
  // A text sent while another is under way is dropped, not queued.
  if (sending_ || !data_.post) return;
  const Map parameters{{"content", text}};
  if (data_.comment) {
    // A reply names only the comment it answers; the post's id is sent only for a comment on the
    // post itself.
    parameters.put("replyCommentId", data_.comment->commentId);
  } else {
    const auto& source = data_.post->source;
    parameters.put("postId", source.contentData ? source.contentData->id : source.id);
  }

  sending_ = true;
  // Target and callback are copied, since `handleCommentFeed` may replace both before the answer
  // comes. `sending_` is cleared before the callback runs, so the callback may send again; it also
  // gets failed answers.
  http().post("vexa/feed/comment/publish", parameters,
              bound([this, target = data_, callback = callback_](const Answer& answer) {
                sending_ = false;
                if (answer.success) published(target);
                callback(answer);
              }));
}

void CommentBubble::published(const Target& target) {
  setInputText("");
  dismissKeyboard();
  context().Toast("评论成功");
  record(context(), "vexa_detail_api_comment",
         {{"publish_type", target.comment ? "reply" : "comment"},
          {"remote_id", kWithheldId},
          {"feed_id", target.post->source.id}});
}

}  // namespace vexa::feeddetail
