/*
 * Shows whether an avatar is liked and lets a tap switch it. The item is shared, so a tap changes
 * it for its other holders too. While the clip of the change plays, the still heart is hidden; it
 * returns with the new state when the clip ends.
 */
#include "pages/Profile/heads/AvatarLikeView.h"

#include "host/ui/VectorPlayer.h"
#include "pages/Profile/ProfilePage.h"
#include "pages/view/CounterLabel.h"

namespace vexa::profile {
namespace {

constexpr double kTapSize = 48;
constexpr double kHeartSize = 36;
constexpr double kPlayerSize = 120;
constexpr Color kLikedPink = RGB(255, 81, 123);

}  // namespace

void AvatarLikeView::autoInit(bool isSelf) {
  isSelf_ = isSelf;
  heart_ = icon("avatar_unlike.png")->size(kHeartSize, kHeartSize)->gravity(Gravity::Center);
  player_ = context().SVGAPlayer()->loops(1)->size(kPlayerSize, kPlayerSize)->gravity(Gravity::Center);
  count_ = label({}, 13, WHITE, PF_MEDIUM)->gravity(Gravity::CenterX)->hidden(true);
  const auto button =
      ui().view()->size(kTapSize, kTapSize)->gravity(Gravity::CenterX)->addViews({heart_, player_});
  contentView = ui().column()
                    ->gravity(Gravity::Right | Gravity::Bottom)
                    ->margin({.right = 10, .bottom = 36})
                    ->addViews({count_, button->onClick(bound([this] { doAvatarLike(); }))});
}

void AvatarLikeView::fillData(Ref<AvatarItemInfo> item) {
  data_ = std::move(item);
  // A clip begun for the previous item is cut short, and showHeart() brings back the heart that it
  // had hidden.
  player_->stop();
  showHeart();
  showCount();
}

void AvatarLikeView::doAvatarLike() {
  const auto& info = context().page<ProfilePage>()->profileData;
  // Without a loaded profile or an avatar id there is nothing to report, so the tap changes
  // nothing.
  if (!info || data_->avatarGuid.empty()) return;

  // Switched before the request is built, because the request carries the new state.
  const bool likes = data_->likeStatus = !data_->likeStatus;
  http().post(context().extensionUrl("/vexa/user/profile/avatar/like"),
              {{"remoteId", info->profile.userId}, {"guid", data_->avatarGuid}, {"like", likes ? 1 : 0}}, {},
              Alerts::Off);
  // On other profiles the count is hidden, so it is left as it is.
  if (isSelf_) {
    // A like turns 12 into 13 and its withdrawal turns 13 back into 12.
    data_->likeCnt = Value(data_->likeCnt + (likes ? 1.0 : -1.0)).whole(data_->likeCnt);
    showCount();
  }

  // Each clip is named after the state that it starts from.
  heart_->hidden(true);
  player_->start(context().animationUrl(likes ? "avatar_unlike.svga" : "avatar_like.svga"),
                 bound([this] { showHeart(); }));
}

void AvatarLikeView::showHeart() {
  heart_->image(context().iconUrl(data_->likeStatus ? "avatar_like.png" : "avatar_unlike.png"))
      ->hidden(false);
}

void AvatarLikeView::showCount() {
  // A count of zero is hidden, so the first like makes the number appear.
  count_->text(CounterLabel::formatNumber(data_->likeCnt).text)
      ->textColor(data_->likeStatus ? kLikedPink : WHITE)
      ->hidden(!isSelf_ || data_->likeCnt <= 0);
}

}  // namespace vexa::profile
