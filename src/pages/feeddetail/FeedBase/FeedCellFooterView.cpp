#include "pages/feeddetail/FeedBase/FeedCellFooterView.h"

#include "pages/view/Button.h"

namespace vexa::feeddetail {
namespace {

constexpr double kHeight = 40;
constexpr double kIcon = 27;
constexpr double kItemMinWidth = 81;

// Leaves room for the like count.
double commentItemLeft(int64_t likeCount) {
  if (likeCount > 1'000'000) return 102;
  return likeCount > 10'000 ? 92 : 82;
}

}  // namespace

void FooterItem::autoInit(std::string defaultText, std::string_view iconFile,
                          std::function<void(const std::string&)> callback) {
  defaultText_ = std::move(defaultText);
  label_ = label(defaultText_, 13, white(0, 0.3))->marginLeft(5)->gravity(Gravity::CenterY);
  contentView = ui().row()
                    ->minWidth(kItemMinWidth)
                    ->height(kHeight)
                    ->onClick(bound([this, callback] { callback(label_->text()); }))
                    ->addViews({icon(iconFile)->size(kIcon, kIcon)->gravity(Gravity::CenterY), label_});
}

void FooterItem::resetCount(int64_t count) {
  label_->text(count == 0 ? defaultText_ : CounterLabel::formatNumber(count).text);
}

void FeedCellFooterView::autoInit(FeedActions actions) {
  likeButton_ = make<LikeButton>(bound([this, like = actions.like](const LikeButton::Completion&) {
    like(bound([this](bool liked) { showLiked(liked); }));
  }));
  commentItem_ =
      make<FooterItem>("评论", "comment.png", [comment = actions.comment](const std::string&) { comment(); });
  const auto more = make<Button>(kHeight, kHeight, actions.share)
                        ->setImageSize(kIcon, kIcon)
                        ->setImage(context().iconUrl("1677656730523-more.png"));
  more->contentView->gravity(Gravity::Right);
  contentView = ui().view()->size(kMatch, kHeight)->addViews({likeButton_, commentItem_, more});
}

void FeedCellFooterView::bindData(const Ref<FeedInfo>& post) {
  const auto& content = *post->source.contentData;
  likeButton_->bindData({post, &content});
  commentItem_->resetCount(content.commentCount);
  commentItem_->contentView->marginLeft(commentItemLeft(content.likeCount));
}

void FeedCellFooterView::showLiked(bool liked) {
  likeButton_->likeSuccess(liked);
  liked ? likeButton_->doLikedAnimation() : likeButton_->doUnlikedAnimation();
}

}  // namespace vexa::feeddetail
