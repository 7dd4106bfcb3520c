/*
 * Shows a stand-by clip while a timer asks for the state of the synthesis, and settles on the
 * first answer that brings data or a final error. Data fills result_ and turns the same preview
 * and button into a player with a save action; a final error uncovers the failure layer. The timer
 * doubles as the page's state: while polling_ is active the outcome is open, and both heard and
 * resumeMakingClip depend on that. The preview's events and the page's appearing and disappearing
 * drive the cover over the video.
 */
#include "pages/Profile/talking/AvatarResultPage.h"

#include "pages/Profile/talking/AvatarRecordHandle.h"
#include "pages/Profile/talking/TalkingFlow.h"
#include "pages/model/OwnAvatars.h"
#include "pages/view/Buttons.h"

namespace vexa::profile {
namespace {

constexpr double kPollSeconds = 2;
// Any other failure of a poll means that the video is not finished yet.
constexpr int kSynthesisFailures[] = {10002, 10003};

// How long the cover stays after a video has started, and after a tap; and the still after the result.
constexpr double kCoverAfterStart = 1.5;
constexpr double kCoverAfterTap = 0.5;
constexpr double kStillAfterResult = 1;

constexpr auto kMakingClip = "/clips/create_head_female_step_1.mp4";
constexpr double kButtonHeight = 70;
constexpr Insets kButtonMargin{0, 15, 45, 15};

}  // namespace

void AvatarResultPage::autoInit() {
  // Taps on the preview do nothing until there is a result, so the stand-by clip can't be paused
  // by hand.
  preview_ = make<AvatarPreview>(bound([this] {
    if (!result_.videoUrl.empty()) changePlay();
  }));
  button_ = primaryButton(ui(), "正在合成中...")->bgColor(WHITE_230)->textColor(DARK_0_40);
  failure_ = failureLayer();
  const double top = context().kStatusBarHeight + context().kNavBarHeight + kGapUnderBar;
  const auto column = ui().column()->fillParent()->marginTop(top);
  contentView =
      ui().view()
          ->fillParent()
          ->bgColor(PAGE_COLOR)
          ->addViews({
              // The failure layer lies over the column but under the bar, so it hides the preview
              // and the button while the way back stays in reach.
              column->addViews({preview_, status(), button_->height(kButtonHeight)->margin(kButtonMargin)}),
              failure_->hidden(true),
              talkingBar(context()),
          });

  // Attached before the first start, so that the clip's Started event is not missed.
  preview_->video->onEvent(bound([this](VideoView::Event event) { videoChanged(event); }));
  preview_->start(context().settings.contentHost + kMakingClip, true);
  polling_ = scope().repeat(kPollSeconds, Clock::kForever, bound([this](bool) { poll(); }));

  context().viewDisappear(bound([this] { pause(); }));
  context().viewAppear(bound([this] { resumeMakingClip(); }));
}

Ref<View> AvatarResultPage::status() {
  makingIcon_ = icon("Group1000003158.png")->size(36, 36)->gravity(Gravity::CenterX)->marginBottom(14);
  description_ = label("大约需要15秒，\n 合成完成可在头像编辑页查看", 15, white(0, 0.6));
  description_->width(kMatch)->lines(2)->lineSpacing(4)->textAlign(TextAlign::Center);
  return ui().view()->fillParent()->addView(
      ui().column()->width(kMatch)->gravity(Gravity::Center)->addViews({makingIcon_, description_}));
}

Ref<View> AvatarResultPage::failureLayer() {
  const auto again = [this] {
    // The recording page is opened afresh, without a teachUrl, so the new round has no
    // introduction to close.
    window().openAndCloseSelf(toolkit().gotoLuaString("AvatarRecordPage.lua"), Transition::None);
  };
  const auto notice =
      ui().column()
          ->gravity(Gravity::Center)
          ->addViews({
              icon("ic_record_fail.png")->size(150, 150)->gravity(Gravity::CenterX),
              label("合成失败", 17, DARK_0, PF_MEDIUM)->gravity(Gravity::CenterX)->marginTop(8),
              primaryButton(ui(), "重新制作", bound(again))
                  ->width(180)
                  ->gravity(Gravity::CenterX)
                  ->marginTop(30),
          });
  return ui().view()->fillParent()->bgColor(PAGE_COLOR)->swallowsTouches()->addView(notice);
}

// The synthesis.

void AvatarResultPage::poll() {
  make<AvatarRecordHandle>()->checkAvatarResult(param("videoGuid").toText(),
                                                bound([this](const Answer& answer) { heard(answer); }));
}

// Polls overlap, so answers may still arrive after the one that settled the matter.
void AvatarResultPage::heard(const Answer& answer) {
  // heard sorts answers three ways: data ends in success, a listed code ends in failure, and the
  // rest leaves the timer running. An error without a code reads as 0, which is not listed, so
  // polling goes on.
  if (!polling_.active()) return;
  if (answer.hasData()) {
    polling_.cancel();
    const Value& data = answer.data();
    result_ = {data["videoGuid"].toText(), data["videoUrl"].text(), data["videoCover"].text()};
    showResult();
  } else if (std::ranges::count(kSynthesisFailures, answer.error["ec"].toNumber().value_or(0))) {
    polling_.cancel();
    // The failure layer only covers the preview, so the clip has to be stopped or it would play on
    // underneath.
    preview_->video->stop();
    failure_->hidden(false);
  }
}

void AvatarResultPage::showResult() {
  preview_->videoGroup->hidden(false);
  preview_->cover->image(result_.videoCover);
  preview_->setCovered(true);
  // The cover is already in place at this point and hides the change of clip until videoChanged
  // lifts it after Started.
  preview_->start(result_.videoUrl);
  // The answer can arrive while another page is in front. The disappearance that would have paused
  // this video is already past, so it is paused here.
  if (!window().isVisible()) pause();
  // The still goes after this delay or on Started, whichever comes first, so it does not stay if
  // the video is slow to start.
  scope().delay(kStillAfterResult, bound([this] { preview_->still->hidden(true); }));

  makingIcon_->gone(true);
  description_->text("保存后形象会展示在主页头像位置");
  // The button gets its click handler only now, so nothing can be saved before result_ is filled.
  button_->text("保存为新头像")->bgColor(DARK_0)->textColor(WHITE)->onClick(bound([this] { save(); }));
}

void AvatarResultPage::save() {
  context().analytics.upload("profile_avatar_click_avasave");
  const auto saved = [this](const Answer& answer) {
    context().Toast(answer.success ? "保存成功" : "保存失败");
    // Listeners get the cover picture as the new avatar address, not the video's, and only after
    // the server has accepted the change.
    if (answer.success) events().post(kAvatarUpdatedEvent, {{"avatarUrl", result_.videoCover}});
  };
  make<AvatarRecordHandle>()->saveAvatar({{"guid", result_.videoGuid}, {"type", "VIDEO"}}, bound(saved));
}

// The video.

void AvatarResultPage::videoChanged(VideoView::Event event) {
  // The stand-by clip raises these events too, so this also runs before there is a result.
  if (event == VideoView::Event::Started) {
    preview_->playIcon->hidden(true);
    preview_->uncoverAfter(kCoverAfterStart);
    preview_->still->hidden(true);
    preview_->videoGroup->hidden(false);
  } else if (event == VideoView::Event::Ended) {
    preview_->cover->image(result_.videoCover);
    preview_->setCovered(true);
  }
}

void AvatarResultPage::changePlay() {
  if (preview_->video->isPlaying()) return pause();
  // When there is nothing to resume, the video is started again from its address. The cover is
  // lifted in both cases.
  if (!preview_->resume()) preview_->start(result_.videoUrl);
  preview_->uncoverAfter(kCoverAfterTap);
}

// Shared by a tap, the page's disappearing and a result that arrives out of sight; in each case
// the cover goes back over the paused video.
void AvatarResultPage::pause() {
  preview_->pause();
  preview_->setCovered(true);
}

void AvatarResultPage::resumeMakingClip() {
  // Once the outcome is settled, coming back starts nothing: a finished video waits for a tap, and
  // after a failure the preview is covered by the failure layer.
  if (!polling_.active()) return;
  preview_->resume();
  preview_->setCovered(false);
}

}  // namespace vexa::profile
