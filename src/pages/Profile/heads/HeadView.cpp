/*
 * Stacks the layers for the states of an avatar and shows those that fit the current item.
 * fillData() first resets the layers, then starts or stills the video or the drawing clip. A video
 * has two looks: playVideo() shows the player, and showStill() hides it so that the picture and
 * the play button are seen. What the host's video view can do, as told by canSpeak(), decides on
 * sound, the speak entry and the like control of the own profile.
 */
#include "pages/Profile/heads/HeadView.h"

#include <cmath>

#include <fmt/format.h>

#include "host/ui/VideoView.h"
#include "pages/Profile/ProfileEvents.h"
#include "pages/Profile/ProfilePage.h"
#include "pages/Profile/UserPreference.h"
#include "pages/Profile/heads/AvatarLikeView.h"

namespace vexa::profile {
namespace {

using Status = AvatarItemInfo::Status;

constexpr double kEdge = 15;
constexpr double kShadeHeight = 130;
constexpr double kSpeakEntryWidth = 114;
constexpr double kHintSeconds = 3;
constexpr Timing kHintFade{.duration = 0.2};
// A drawing that begins further ahead than this shows the clip of step 3.
constexpr double kFarAheadSeconds = 600;

constexpr auto kDrawingText = "先去玩别的，很快画好";
constexpr auto kLockText = "明天即可解锁新头像";

}  // namespace

double HeadView::height(const PageContext& context) {
  // A screen 390 wide gives 418, rounded down from 418.08.
  return std::floor(context.kScreenWidth / 750 * 804);
}

bool HeadView::canSpeak() const {
  return videoView_->canMute();
}

// The layers.

void HeadView::autoInit(bool isSelf, TapBlock tapBlock) {
  isSelf_ = isSelf;
  tapBlock_ = std::move(tapBlock);
  picture_ = ui().image()->fillParent()->contentMode(ContentMode::AspectFill);
  like_ = make<AvatarLikeView>(isSelf);
  // The layers are built in the order listed, later ones on top. videoLayer() must stay ahead of
  // drawingLayer() and speakLayer(), since both call canSpeak(), which needs the video view made
  // there.
  contentView = ui().view()
                    ->size(context().kScreenWidth, height(context()))
                    ->addViews({
                        picture_->onClick(bound([this] { pictureTapped(); })),
                        videoLayer(),
                        ui().view()
                            ->size(kMatch, kShadeHeight)
                            ->gravity(Gravity::Bottom)
                            ->gradient(Gradient{white(0, 0), white(0, 0.35)}),
                        icon("ai_mark.png")
                            ->size(113, 26)
                            ->gravity(Gravity::Bottom)
                            ->margin({.bottom = 42, .left = kEdge}),
                        like_,
                        drawingLayer(),
                        lockLayer(),
                        speakLayer(),
                    });

  events().addListener(kPageDisappearedEvent, bound([this](const Value&) {
                         // data_ is null on a page that has not been filled yet.
                         if (!data_ || !data_->isVideo() || !canSpeak()) return;
                         videoView_->stop();
                         showStill();
                       }));
  context().viewDisappear(bound([this] { drawingPlayer_->pause(); }));
  context().viewAppear(bound([this] {
    // Only a page whose drawing is on show resumes; the hidden players of other pages stay paused.
    if (drawing_->isShown()) drawingPlayer_->play();
  }));
}

Ref<View> HeadView::videoLayer() {
  videoView_ = ui().video()->fillParent()->contentMode(ContentMode::AspectFill)->hidden(true);
  // The video view stays visible, so the paused frame remains under the play button.
  videoView_->onClick(bound([this] {
    videoView_->pause();
    playButton_->hidden(false);
  }));
  // With sound, a video plays once and then falls back to the picture. A failed one ends the same
  // way, so the user can try again.
  if (canSpeak()) {
    videoView_->muted(false)->loops(false)->onEvent(bound([this](VideoView::Event event) {
      if (event == VideoView::Event::Ended || event == VideoView::Event::Failed) showStill();
    }));
  }
  playButton_ = icon("material-symbols_play-circle-rounded.png")->size(40, 40)->gravity(Gravity::Center);
  playButton_->hidden(true)->onClick(bound([this] { playVideo(); }));
  return ui().view()->fillParent()->addViews({videoView_, playButton_});
}

Ref<View> HeadView::drawingLayer() {
  drawingPlayer_ = ui().video()->fillParent()->loops(true)->bgColor(WHITE_230);
  drawingText_ = label(kDrawingText, 13, WHITE)->marginLeft(5);
  const auto tip =
      ui().row()
          ->gravity(Gravity::Bottom | Gravity::CenterX)
          ->padding(Insets::xy(12, 5))
          ->cornerRadius(14)
          ->bgColor(white(0, 0.6))
          ->addViews({icon("vexa_head_tips.png")->size(15, 15)->gravity(Gravity::CenterY), drawingText_});
  // The tip is centred in what the speak entry leaves free.
  const double taken = isSelf_ && canSpeak() ? kSpeakEntryWidth : 0;
  const auto room = ui().view()->fillParent()->padding({0, kEdge + taken, 50, kEdge})->addView(tip);
  return drawing_ = ui().view()->fillParent()->hidden(true)->addViews({drawingPlayer_, room});
}

Ref<View> HeadView::lockLayer() {
  lockText_ = label(kLockText, 17, WHITE, PF_MEDIUM)->marginTop(12);
  const auto notice =
      ui().column()
          ->gravity(Gravity::Center)
          ->addViews({
              icon("head_lock.png")->size(36, 36)->gravity(Gravity::CenterX),
              lockText_->gravity(Gravity::CenterX),
              label("分享已有形象立刻解锁", 13, WHITE_255_80)->marginTop(4)->gravity(Gravity::CenterX),
          });
  return lock_ = ui().view()->fillParent()->bgColor(white(0, 0.6))->hidden(true)->addView(notice);
}

Ref<View> HeadView::speakLayer() {
  const auto corner = Gravity::Right | Gravity::Bottom;
  speakEntry_ = icon("ic_speak_enter.png")->size(kSpeakEntryWidth, 47)->gravity(corner)->marginBottom(41);
  speakEntry_->hidden(!isSelf_ || !canSpeak())->onClick(bound([this] { speakTapped(); }));
  // The entry reaches from 41 to 88 above the bottom, so the hint floats 10 above it.
  tipsView_ = icon("ic_speak_tips.png")->size(190, 54)->gravity(corner)->marginBottom(98)->hidden(true);
  return ui().view()->fillParent()->marginRight(kEdge)->addViews({speakEntry_, tipsView_});
}

// Filling.

void HeadView::fillData(Ref<AvatarItemInfo> item, int64_t videoLeftTimes, bool isOnDisplay) {
  data_ = std::move(item);
  const bool isVideo = data_->isVideo();
  // A video is never treated as being drawn, whatever its status says.
  const bool isDrawing = !isVideo && data_->status == Status::Generating;
  // Others' videos can be liked but not one's own; a picture must be ready.
  const bool isLikable = isVideo ? !isSelf_ : data_->status == Status::Ready;

  // A video gets its picture too, because that is what shows while the player is hidden.
  picture_->image(isDrawing ? "" : data_->avatarLargeUrl);
  videoView_->source(isVideo ? data_->videoUrl : "")->hidden(true);
  playButton_->hidden(true);
  drawing_->hidden(!isDrawing);
  lock_->hidden(isVideo || data_->status != Status::Locked);
  lockText_->text(data_->description.empty() ? kLockText : data_->description);
  like_->fillData(data_);
  // On the own profile the speak entry takes this corner wherever the host has one.
  like_->contentView->hidden(!isLikable || (isSelf_ && canSpeak()));
  // With no times left only the image changes; the entry still reacts to taps.
  speakEntry_->image(context().iconUrl(videoLeftTimes > 0 ? "ic_avatar_speak.png" : "ic_speak_shadow.png"));

  if (isVideo) fillVideo(isOnDisplay);
  // A reused page may still be playing the clip of an earlier drawing under the hidden layer.
  isDrawing ? fillDrawing() : drawingPlayer_->pause();
}

// Another user's video plays at once, provided that it can be seen.
void HeadView::fillVideo(bool isOnDisplay) {
  if (!isSelf_ && isOnDisplay && window().isVisible()) return playVideo();
  // The page may have been playing when it was refilled, so playback is halted before the player
  // is hidden.
  context().IS_ANDROID ? videoView_->stop() : videoView_->pause();
  showStill();
}

// The player carries on with a clip that it already has.
void HeadView::fillDrawing() {
  // A start 900 seconds ahead gives step 3 and one 300 ahead gives step 2. A missing time counts
  // as 0, which also gives step 2.
  const int step = data_->beginTime.value_or(0) - context().now() > kFarAheadSeconds ? 3 : 2;
  // Needs the page's profile to be loaded. Any value other than "M" selects the female clips.
  const bool isMale = context().page<ProfilePage>()->profileData->profile.sex == "M";
  drawingText_->text(data_->description.empty() ? kDrawingText : data_->description);
  drawingPlayer_->source(
      fmt::format("{}{}", isMale ? "create_head_male_step_" : "create_head_female_step_", step));
  // If the window is hidden, the appear callback set in autoInit() starts the clip later.
  if (window().isVisible()) drawingPlayer_->play();
}

void HeadView::playVideo() {
  videoView_->hidden(false)->play();
  playButton_->hidden(true);
}

void HeadView::showStill() {
  videoView_->hidden(true);
  playButton_->hidden(false);
}

// Taps and the hint.

void HeadView::pictureTapped() {
  // The picture also lies under locked, drawn and video avatars, whose taps must not reach the
  // owner.
  if (data_->status == Status::Ready && data_->type == "IMAGE") tapBlock_(*data_);
}

void HeadView::speakTapped() {
  context().analytics.upload("profile_home_click_videoavatar");
  // Read before it is marked, or the very first tap would already skip the introduction. The mark
  // belongs to the account, so another account on the phone gets its own introduction.
  const bool introduced = kSpeakEntryTapped.isMarked(context());
  if (!introduced) kSpeakEntryTapped.mark(context());
  context().openPage(introduced ? "AvatarRecordPage.lua" : "VideoAvatarTechPage.lua");
}

bool HeadView::showTips() {
  if (!canSpeak()) return false;
  tipsView_->hidden(false);
  // The hint stays for 3 seconds, fades over 0.2 and is taken out of the layer only after the
  // fade.
  scope().delay(kHintSeconds, bound([this] {
                  tipsView_->animateTo({.alpha = 0}, kHintFade,
                                       bound([this] { tipsView_->removeFromSuper(); }));
                }));
  return true;
}

}  // namespace vexa::profile
