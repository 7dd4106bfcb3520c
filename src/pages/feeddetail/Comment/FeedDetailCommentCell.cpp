#include "pages/feeddetail/Comment/FeedDetailCommentCell.h"

#include <fmt/format.h>

namespace vexa::feeddetail {
namespace {

constexpr double kOneLevelCommentLeft = 15;
constexpr double kSecondLevelCommentLeft = 65;
constexpr double kCommentTop = 15;

// Empty when there is no button.
std::string expandText(const CommentListItem& item) {
  if (item.childrenComment.empty()) return "";
  if (item.remain) return item.remain == 1 ? "加载更多" : "";
  if (item.childrenCommentCount <= std::ssize(item.childrenComment)) return "";
  return fmt::format("展开{}条回复", item.childrenCommentCount);
}

}  // namespace

void FeedDetailCommentCell::autoInit(CommentActions actions) {
  actions_ = std::move(actions);
  parent_ = make<CommentView>(actions_, false);
  parent_->contentView->margin({.top = kCommentTop, .left = kOneLevelCommentLeft});
  replyColumn_ = ui().column()->width(kMatch)->marginLeft(kSecondLevelCommentLeft);
  expandButton_ = expandButton();
  contentView = ui().column()->width(kMatch)->marginTop(10)->addViews({parent_, replyColumn_, expandButton_});
}

Ref<View> FeedDetailCommentCell::expandButton() {
  expandLabel_ = label("", 13, DARK_0_40)->height(18)->gravity(Gravity::CenterY);
  return ui()
      .row()
      ->height(38)
      ->margin({.top = 5, .left = kSecondLevelCommentLeft})
      ->onClick(bound([this] { expand(); }))
      ->addViews(
          {expandLabel_, icon("more_comments.png")->size(17, 17)->marginLeft(2)->gravity(Gravity::CenterY)});
}

void FeedDetailCommentCell::fillData(const Ref<CommentListItem>& item, const FeedInfo& post) {
  const auto expandedAt = std::exchange(expandedAt_, std::nullopt);
  const bool sameRow = std::exchange(item_, item) == item;
  parent_->setData(item, item->parentComment, post);
  fillReplies(post, sameRow ? expandedAt : std::nullopt);

  const auto text = expandText(*item);
  expandLabel_->text(text);
  expandButton_->gone(text.empty());
}

void FeedDetailCommentCell::fillReplies(const FeedInfo& post, std::optional<size_t> fadeInFrom) {
  replyColumn_->removeAllSubviews();
  for (size_t i = 0; i < item_->childrenComment.size(); ++i) {
    if (i == replies_.size()) replies_.push_back(make<CommentView>(actions_, true));
    const auto& reply = replies_[i];
    reply->setData(item_, item_->childrenComment[i], post);
    reply->contentView->marginTop(kCommentTop);
    replyColumn_->addView(reply);
    if (fadeInFrom && i >= *fadeInFrom) reply->contentView->alpha(0)->animateTo({.alpha = 1});
  }
}

void FeedDetailCommentCell::expand() {
  expandedAt_ = item_->childrenComment.size();
  expandButton_->gone(true);
  actions_.showAll(item_);
}

}  // namespace vexa::feeddetail
