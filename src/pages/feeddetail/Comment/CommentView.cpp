/*
 * Draws a comment or a reply and turns touches into the page's actions. `autoInit` builds the
 * views once, and `setData` fills them for each comment shown. The view keeps the shared row and
 * an id, not a pointer to the comment; `withComment` looks the comment up again at each touch.
 * Likes are written into that shared row, so they are still there when the row is shown again.
 */
#include "pages/feeddetail/Comment/CommentView.h"

#include "pages/feeddetail/Comment/CommentThread.h"
#include "pages/feeddetail/Common.h"

namespace vexa::feeddetail {
namespace {

constexpr double kAvatar = 40;
constexpr double kReplyAvatar = 30;
constexpr double kAvatarGap = 9;
constexpr double kTitleHeight = 18;
// Brings a reply's title level with the middle of its avatar.
constexpr double kReplyTitleDrop = (kReplyAvatar - kTitleHeight) / 2;
constexpr double kTextRight = 65;
constexpr double kLikeIcon = 18;
constexpr Color kFaint = white(0, 0.3);

}  // namespace

void CommentView::autoInit(CommentActions actions, bool isReply) {
  // Both members are set before the views are built, because the helpers below read them.
  actions_ = std::move(actions);
  isReply_ = isReply;

  const double side = isReply ? kReplyAvatar : kAvatar;
  avatar_ = ui().image()
                ->size(side, side)
                ->cornerRadius(side / 2)
                ->contentMode(ContentMode::AspectFill)
                ->bgColor(WHITE_230)
                ->onClick(withComment([this](const CommentInfo& comment) {
                  window().open(comment.user.action, Transition::None);
                }));
  // A comment's title and text both start at 40 + 9 = 49. A reply's title starts at 39, but its
  // text at 0, under the avatar.
  contentView = ui().view()->width(kMatch)->addViews({
      ui().column()
          ->width(kMatch)
          ->marginRight(kTextRight)
          ->addViews({titleRow(side + kAvatarGap), textColumn(isReply ? 0 : side + kAvatarGap)}),
      avatar_,
      likeItem(),
  });
}

Ref<View> CommentView::titleRow(double left) {
  title_ = label("", 13, DARK_0_40)->height(kTitleHeight);
  authorBadge_ = label("作者", 10, WHITE, PF_MEDIUM)
                     ->size(30, 16)
                     ->textAlign(TextAlign::Center)
                     ->gravity(Gravity::CenterY)
                     ->marginLeft(5)
                     ->bgColor(DARK_0)
                     ->cornerRadius(8)
                     ->gone(true);
  return ui()
      .row()
      ->marginLeft(left)
      ->offset(0, isReply_ ? kReplyTitleDrop : 0)
      ->addViews({title_, authorBadge_});
}

// `lines(0)` lets the text take as many lines as it needs.
Ref<View> CommentView::textColumn(double left) {
  text_ = label("", 15)->lines(0);
  time_ = label("时间", 12, kFaint)->marginTop(4);
  // For a reply, the title's 18 and a margin of 16 put the text at 34, clear of the avatar, which
  // ends at 30.
  return ui()
      .column()
      ->width(kMatch)
      ->margin({.top = isReply_ ? 16.0 : 10.0, .left = left})
      ->onClick(withComment(actions_.comment))
      ->onLongPress(withComment(actions_.more))
      ->addViews({text_, time_});
}

// The row is 30 high with its middle at 15, level with a reply's title. For a comment it moves up
// by 6, to 9, the middle of the undropped title.
Ref<View> CommentView::likeItem() {
  likeIcon_ = ui().image()->size(kLikeIcon, kLikeIcon)->gravity(Gravity::CenterY);
  likeCount_ = label("", 12, DARK_0_40)->gravity(Gravity::CenterY);
  return ui()
      .row()
      ->height(kReplyAvatar)
      ->padding({.right = 15, .left = 5})
      ->gravity(Gravity::Right)
      ->offset(0, isReply_ ? 0 : -kReplyTitleDrop)
      ->onClick(withComment([this](CommentInfo& comment) { like(comment); }))
      ->addViews({likeIcon_, likeCount_});
}

void CommentView::setData(Ref<CommentListItem> row, const CommentInfo& comment, const FeedInfo& post) {
  // The id is kept instead of the address of `comment`, which may change when replies are added or
  // removed.
  row_ = std::move(row);
  commentId_ = comment.commentId;

  const UserProfile& user = comment.user;
  showAvatar(context(), avatar_, user.avatarBgUrl);
  title_->text(isReply_ && comment.hasUser ? user.name + " 回复 " + comment.toName : user.name);
  // The badge marks the post's author on top-level comments only. The check for an empty id keeps
  // two missing ids from passing as the same user.
  authorBadge_->gone(isReply_ || user.userId.empty() || user.userId != post.source.userInfo.userId);
  text_->text(comment.content);
  time_->text(comment.commentTimeDesc);
  showLike(comment);
}

Action CommentView::withComment(std::function<void(CommentInfo&)> handler) {
  return bound([this, handler = std::move(handler)] {
    // The local copy keeps the row alive if the handler leads to another `setData`, which replaces
    // `row_`.
    const auto row = row_;
    if (auto* comment = row ? findComment(*row, commentId_) : nullptr) handler(*comment);
  });
}

void CommentView::like(CommentInfo& comment) {
  actions_.like(comment);
  comment.liked = !comment.liked;
  // The flag has already flipped here: an unliked comment with 3 likes becomes liked with 4, and
  // another tap brings it back to 3.
  comment.likeCount += comment.liked ? 1 : -1;
  showLike(comment);
}

void CommentView::showLike(const CommentInfo& comment) {
  // A count of zero or less is shown as no number, with a narrower gap beside the icon.
  const bool counted = comment.likeCount > 0;
  likeIcon_->image(context().iconUrl(comment.liked ? "like.png" : "unlike.png"))
      ->marginRight(counted ? 5 : 3);
  likeCount_->text(counted ? std::to_string(comment.likeCount) : "");
}

}  // namespace vexa::feeddetail
