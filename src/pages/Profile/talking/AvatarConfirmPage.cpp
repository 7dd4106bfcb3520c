/*
 * Lets the user hear a recorded clip beside the chosen picture and then start the synthesis of a
 * video from both. The synthesis is a chain in which each step needs the one before: the clip's
 * upload gives a file name, the creation request turns that name and the picture's id into a video
 * id, and the result page opens with it. The chain stops at the first step that fails. The
 * picture, clip and texts come in as page parameters.
 */
#include "pages/Profile/talking/AvatarConfirmPage.h"

#include <cmath>

#include "host/ui/VectorPlayer.h"
#include "pages/Profile/talking/AvatarRecordHandle.h"
#include "pages/Profile/talking/TalkingFlow.h"
#include "pages/model/OwnAvatars.h"
#include "pages/view/AvatarPreview.h"

namespace vexa::profile {
namespace {

constexpr Size kBubbleSize{176, 55};
constexpr double kWaveSize = 26;
constexpr double kButtonHeight = 70;
constexpr Insets kButtonMargin{0, 15, 45, 15};

}  // namespace

void AvatarConfirmPage::autoInit() {
  imageGuid_ = param("imageGuid").toText();
  audioPath_ = param("audioPath").text();
  audio_ = makeAudioObject(context());

  contentView = ui().column()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({
                        talkingBar(context()),
                        avatarSquare(context())->addView(avatarPicture(context(), param("imageUrl").text())),
                        ui().view()->fillParent()->addView(voiceBubble()->gravity(Gravity::Center)),
                        synthesiseButton(),
                    });

  // The hooks below use `audio_` without a check, so they are set only when it exists. Without it
  // the page still shows, but its taps do nothing.
  if (!audio_) return;
  context().viewDisappear(bound([this] { stopClip(); }));
  context().onDestroy(bound([this] { releaseClip(); }));
}

Ref<View> AvatarConfirmPage::voiceBubble() {
  stillIcon_ = icon("Group1000002998.png")->fillParent();
  wave_ = context().SVGAPlayer()->fillParent();
  const auto sign = ui().view()->size(kWaveSize, kWaveSize)->addViews({stillIcon_, wave_});
  const auto duration = label(durationText(), 17, DARK_0, PF_MEDIUM);
  return ui()
      .view()
      ->size(kBubbleSize.width, kBubbleSize.height)
      ->onClick(bound([this] { playClip(); }))
      ->addViews({
          icon("bg_record_player.png")->fillParent(),
          sign->gravity(Gravity::CenterY)->marginLeft(20),
          duration->gravity(Gravity::Right | Gravity::CenterY)->marginRight(22),
      });
}

// Rounds down to tenths and keeps the result between 0 and the longest clip: 7.68 becomes 76
// tenths and reads 7.6. A missing or unreadable duration counts as 0.
std::string AvatarConfirmPage::durationText() const {
  const double tenths = std::floor(param("audioDuration").toNumber().value_or(0) * 10);
  return numberText(std::clamp<double>(tenths / 10, 0, kLongestClipSeconds)) + "''";
}

Ref<View> AvatarConfirmPage::synthesiseButton() {
  const auto remaining = "今日剩余" + param("remainTimes").toText("0") + "次机会";
  return ui()
      .view()
      ->size(kMatch, kButtonHeight)
      ->margin(kButtonMargin)
      ->bgColor(DARK_0)
      ->cornerRadius(20)
      ->onClick(bound([this] { uploadClip(); }))
      ->addView(ui().column()
                    ->gravity(Gravity::Center)
                    ->addViews({
                        label("去合成", 16, WHITE, PF_MEDIUM)->gravity(Gravity::CenterX),
                        label(remaining, 12, WHITE_255_50)->gravity(Gravity::CenterX)->marginTop(2),
                    }));
}

// Listening.

void AvatarConfirmPage::playClip() {
  if (!audio_ || audioPath_.empty()) return;
  wave_->start(context().animationUrl("wave.svga"));
  // The still icon is not shown again: after the clip the paused wave stays in its place.
  stillIcon_->hidden(true);
  audio_->play(audioPath_, bound([this](bool ended, const std::string& error) {
                 if (ended) wave_->pause();
                 if (!error.empty()) context().Toast(error);
               }));
}

// Runs when the page disappears, so that the clip does not go on sounding behind another page.
void AvatarConfirmPage::stopClip() {
  audio_->stopPlay();
  wave_->pause();
}

// The clip is removed by the picture's id, not by its path, and so only if there is one. This
// waits until the page is destroyed, because before that the clip may be played or uploaded again.
void AvatarConfirmPage::releaseClip() {
  if (!imageGuid_.empty()) audio_->removeClip(imageGuid_);
  audio_->releasePlayer();
}

// Starting the synthesis.

void AvatarConfirmPage::uploadClip() {
  if (!audio_) return;
  audio_->upload(audioPath_, bound([this](bool success, const Value& answer) {
                   if (success) createVideo(answer["filename"].toText());
                 }));
}

void AvatarConfirmPage::createVideo(const std::string& audioGuid) {
  const auto created = [this](const Answer& answer) {
    const auto videoGuid = answer.data()["videoGuid"].toText();
    // Success alone is not enough, since the result page is opened by the video's id.
    if (answer.success && !videoGuid.empty()) showResultPage(videoGuid);
  };
  make<AvatarRecordHandle>()->createAvatarVideo(audioGuid, imageGuid_, param("audioText").toText(),
                                                bound(created));
}

void AvatarConfirmPage::showResultPage(const std::string& videoGuid) {
  // The result page takes this page's place, then the flow's earlier pages are closed by their
  // addresses, and last the avatar update is announced.
  window().openAndCloseSelf(toolkit().gotoLuaString("AvatarResultPage.lua", {{"videoGuid", videoGuid}}));
  closeFlow(context(), {param("sourceUrl").text(), param("teachUrl").text()});
  events().post(kAvatarUpdatedEvent);
}

}  // namespace vexa::profile
