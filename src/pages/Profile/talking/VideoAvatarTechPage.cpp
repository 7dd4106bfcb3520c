/*
 * Plays a sample video above a short explanation, with a button that opens the recording page.
 * Playback starts once the views are built, and the replay button appears when the video ends or
 * fails. Leaving the page pauses the video and notes in stoppedByPage_ whether it was playing, so
 * that coming back continues only what the page itself interrupted.
 */
#include "pages/Profile/talking/VideoAvatarTechPage.h"

#include "host/ui/Scroller.h"
#include "pages/Profile/talking/TalkingFlow.h"
#include "pages/view/AvatarPreview.h"
#include "pages/view/Buttons.h"
#include "pages/widget/NavWidget.h"

namespace vexa::profile {
namespace {

constexpr double kEdge = 15;
constexpr double kButtonHeight = 70;
// Space below the text, so it can be scrolled clear of the floating button, which takes up at most
// 70 plus a margin of 40.
constexpr double kRoomForButton = 140;
constexpr auto kExplanation = "录制一段语音，让你的头像开始说话讲讲你的\n兴趣爱好，或者简单打个招呼";

}  // namespace

void VideoAvatarTechPage::autoInit() {
  BaseEntryFile::autoInit();
  const auto bar = make<NavWidget>(kTalkingTitle);
  const auto content = ui().column()->width(kMatch)->addViews({sample(), explanation()});
  const double regionHeight = context().kWindowHeight - 44 - context().kStatusBarHeight;
  contentView =
      ui().view()
          ->fillParent()
          ->bgColor(PAGE_COLOR)
          ->addViews({
              // The scroll view starts below the bar, and the button is a sibling of it, so the
              // button stays in place while the content moves.
              ui().scrollView()->size(kMatch, regionHeight)->marginTop(bar->height())->addView(content),
              bar,
              tryButton(),
          });
  closeWithFlow(context());
  play();
}

Ref<View> VideoAvatarTechPage::sample() {
  // The player starts with sound, which matches the initial muted_ and the first icon. It does not
  // loop, so Ended arrives and brings up the replay button.
  video_ = ui().video()->fillParent()->source(context().settings.avatarSampleUrl)->loops(false)->muted(false);
  video_->onEvent(bound([this](VideoView::Event event) {
    // A failure is treated like the end, so the user can try again with the same button.
    if (event == VideoView::Event::Ended || event == VideoView::Event::Failed) replayButton_->hidden(false);
  }));
  soundButton_ = icon("playing.png")->size(40, 40)->gravity(Gravity::Right)->margin(Insets::all(kEdge));
  replayButton_ = icon("play.png")->size(56, 56)->gravity(Gravity::Center);
  const auto caption = label("效果示例", 12, WHITE)->padding(Insets::xy(10, 4))->bgColor(white(0, 0.3));
  return avatarSquare(context())->addViews({
      video_,
      caption->cornerRadius(13)->gravity(Gravity::Right | Gravity::Bottom)->margin(Insets::all(kEdge)),
      soundButton_->onClick(bound([this] { toggleSound(); })),
      replayButton_->onClick(bound([this] { play(); })),
  });
}

Ref<View> VideoAvatarTechPage::explanation() {
  const auto text = label(kExplanation, 15, white(0, 0.6))->lines(2)->lineSpacing(4);
  return ui()
      .column()
      ->width(kMatch)
      ->padding({.top = 40, .bottom = kRoomForButton})
      ->addViews({
          icon("placeholder.png")->size(200, 48)->gravity(Gravity::CenterX),
          text->width(kMatch)->textAlign(TextAlign::Center)->marginTop(22),
      });
}

Ref<View> VideoAvatarTechPage::tryButton() {
  const auto tryIt = [this] {
    // Hands on this page's address, so that it can be closed later together with the recording
    // page.
    context().openPage("AvatarRecordPage.lua", {{"teachUrl", ownAddress(context())}});
  };
  return primaryButton(ui(), "立即尝试", bound(tryIt))
      ->size(context().kWindowWidth - 2 * kEdge, kButtonHeight)
      ->gravity(Gravity::Bottom | Gravity::CenterX)
      ->marginBottom(context().homeIndicatorHeight < 10 ? 20 : 40);
}

void VideoAvatarTechPage::viewAppear() {
  // The exchange clears the flag, so one interruption leads to one restart. On the first
  // appearance it is false and the start is left to autoInit.
  if (std::exchange(stoppedByPage_, false)) play();
}

void VideoAvatarTechPage::viewDisappear() {
  // Has to be read before the pause, after which the video would no longer count as playing.
  stoppedByPage_ = video_->isPlaying();
  video_->pause();
}

void VideoAvatarTechPage::play() {
  video_->play();
  // Every start goes through here, so the replay button never stays over a video that has been
  // started again.
  replayButton_->hidden(true);
}

void VideoAvatarTechPage::toggleSound() {
  // The field, the player and the icon change together. play does not touch the sound, so a muted
  // sample stays muted on replay.
  muted_ = !muted_;
  video_->muted(muted_);
  soundButton_->image(context().iconUrl(muted_ ? "mute.png" : "playing.png"));
}

}  // namespace vexa::profile
