/*
 * Picks the guide that is due on the own profile and shows it. showTipsIfNeed tries the alert,
 * then the sharing bubble, and only if neither applies leaves the turn to suggestSpeaking after a
 * short delay. Marks in the preferences record what has been shown, and kLastGuideTime holds back
 * the bubbles and the speak hint until a day has passed. guideTips_ holds the bubble on screen,
 * and while it is set showTipsIfNeed does nothing.
 */
#include "pages/Profile/profile/ProfileGuides.h"

#include "host/navigation/Phone.h"
#include "host/services/Sharing.h"
#include "pages/Profile/UserPreference.h"
#include "pages/Profile/profile/ProfileHeader.h"
#include "pages/Profile/profile/ProfileNavBar.h"

namespace vexa::profile {
namespace {

constexpr auto kAiAvatarMessage = "全新ai形象来袭，你有新的ai形象生成，点击去查看";
// In seconds, as is the clock that isDayGateOpen compares it with.
constexpr double kDay = 86400;
constexpr double kSpeakGuideDelay = 0.4;
constexpr double kBubbleSeconds = 3;
constexpr double kBubbleGap = 10;
constexpr Timing kFade{.duration = 0.2};

}  // namespace

void ProfileGuides::autoInit(Ref<View> stage, Ref<ProfileNavBar> navBar, Ref<ProfileHeader> header,
                             Action editBlock) {
  stage_ = std::move(stage);
  navBar_ = std::move(navBar);
  header_ = std::move(header);
  editBlock_ = std::move(editBlock);
}

void ProfileGuides::showTipsIfNeed(Ref<ProfileInfo> data) {
  data_ = std::move(data);
  if (guideTips_ || announceAiAvatar() || suggestSharing()) return;
  // The mark is read now, before the delay, so the speak hint depends on whether the sharing
  // bubble had been shown when this call was made.
  scope().delay(kSpeakGuideDelay, bound([this, suggested = kShareUnlockShown.isMarked(context())] {
                  suggestSpeaking(suggested);
                }));
}

bool ProfileGuides::announceAiAvatar() {
  if (kAiAvatarAnswered.isMarked(context()) || !data_->newAIPaintingPopup) return false;
  // The own profile can be open more than once.
  if (context().phone.overlays.showsAlert(kAiAvatarMessage)) return false;

  // The mark is written on the answer and not on showing, so an alert that was never answered can
  // come again.
  const auto answered = bound([this](int) {
    // The dot exists only in the main tab's form of the bar.
    if (navBar_->editRedDot) navBar_->editRedDot->hidden(true);
    editBlock_();
    kAiAvatarAnswered.mark(context());
  });
  window().alert({.message = kAiAvatarMessage, .buttons = {"好的"}, .onChoice = answered});
  return true;
}

bool ProfileGuides::suggestSharing() {
  const bool isNext = kAiAvatarAnswered.isMarked(context()) && !kShareUnlockShown.isMarked(context());
  if (!isNext || !canShare() || !isDayGateOpen()) return false;

  // Both marks wait for the fade-in to end. If there is no share button to point at, nothing shows
  // and nothing is marked.
  showReplyNoteTip("分享解锁新头像", navBar_->shareView, bound([this] {
                     kShareUnlockShown.mark(context());
                     kLastGuideTime.save(context(), std::to_string(context().now()));
                   }));
  return true;
}

void ProfileGuides::suggestSpeaking(bool sharingWasSuggested) {
  if (!isDayGateOpen()) return;
  // The speak hint comes first, and UserHeadsView marks it once it has really shown. An unset
  // videoLeftTimes does not equal 0, so the second bubble needs a count that is known to be used
  // up.
  if (!kSpeakHintShown.isMarked(context())) {
    if (sharingWasSuggested) header_->showTips();
  } else if (canShare() && !kShareForTimesShown.isMarked(context()) && data_->videoLeftTimes == 0) {
    showReplyNoteTip("分享获得新次数", navBar_->shareView,
                     bound([this] { kShareForTimesShown.mark(context()); }));
  }
}

bool ProfileGuides::canShare() const {
  return context().facility<WeChatSharing>() != nullptr;
}

bool ProfileGuides::isDayGateOpen() const {
  // Without a saved time the last guide counts as time 0, which opens the gate for the first one.
  // After exactly 86400 seconds it is still closed.
  return context().now() - Value(kLastGuideTime.get(context())).toNumber().value_or(0) > kDay;
}

// The bubble.

void ProfileGuides::showReplyNoteTip(std::string_view text, const Ref<View>& anchor, Action shown) {
  if (!anchor) return;
  removeTips();
  guideTips_ = createTips(text);
  // The middle of the anchor's lower edge, taken through screen coordinates because the anchor and
  // the stage need not share a parent.
  const Point foot =
      stage_->fromScreen(anchor->toScreen(Point{anchor->bounds().center().x, anchor->bounds().bottom()}));
  // Centres the bubble under the anchor: with foot.x at 300 and a bubble 120 wide, left is 240.
  guideTips_->margin({.top = foot.y + kBubbleGap, .left = foot.x - guideTips_->measure().width / 2});
  stage_->addView(guideTips_);

  guideTips_->alpha(0)->animateTo({.alpha = 1}, kFade, std::move(shown));
  // The time runs from the start of the fade-in, so the 3 seconds include its 0.2.
  tipsEnd_ = scope().delay(kBubbleSeconds, bound([this] {
                             guideTips_->animateTo({.alpha = 0}, kFade, bound([this] { removeTips(); }));
                           }));
}

Ref<View> ProfileGuides::createTips(std::string_view text) const {
  return ui().column()->addViews({
      icon("guide_arrow_top.png")->size(25, 9)->gravity(Gravity::CenterX),
      label(text, 15)->padding(Insets::xy(20, 13))->bgColor(WHITE)->cornerRadius(15),
  });
}

void ProfileGuides::removeTips() {
  // Without this the timer of an earlier bubble could take away the one that replaced it.
  tipsEnd_.cancel();
  // The field is emptied first, so a second call finds nothing to remove and showTipsIfNeed can go
  // on.
  if (const auto bubble = std::exchange(guideTips_, nullptr)) bubble->removeFromSuper()->stopAnimation();
}

}  // namespace vexa::profile
