/*
 * Fetches the daily allowance and the avatar list, then records a clip while the pad is held.
 * RecordArea reports touches, which start and end the recording; the audio object's callbacks then
 * bring the clip or an error, and a clip of acceptable length opens the confirm page. The
 * allowance and the list in info_ feed the idle text, the picker and the confirm page's
 * parameters. An error sets recordingFailed_, which tells the following release that there is
 * nothing left to end.
 */
#include "pages/Profile/talking/AvatarRecordPage.h"

#include "host/ui/VectorPlayer.h"
#include "pages/Profile/talking/AvatarSelectPanel.h"
#include "pages/Profile/talking/RecordArea.h"
#include "pages/Profile/talking/TalkingFlow.h"
#include "pages/model/OwnAvatars.h"
#include "pages/view/AvatarPreview.h"

namespace vexa::profile {
namespace {

// A clip has to be longer than this.
constexpr double kTooShortSeconds = 3;

}  // namespace

void AvatarRecordPage::autoInit() {
  BaseEntryFile::autoInit();
  // The area has to exist before the view tree is built, because the tree takes ripples from it as
  // a separate child. Any touch phase other than Began counts as letting go.
  area_ = make<RecordArea>(
      bound([this](TouchPhase phase) { phase == TouchPhase::Began ? touchBegan() : touchEnded(); }));
  picker_ = make<AvatarSelectPanel>();
  contentView = ui().view()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->clipToBounds(true)
                    ->addViews({
                        area_->ripples,
                        ui().column()->fillParent()->addViews({talkingBar(context()), chosenAvatar(), area_}),
                        picker_,
                    });
  closeWithFlow(context());
  loadQuota();
}

Ref<View> AvatarRecordPage::chosenAvatar() {
  picture_ = avatarPicture(context());
  changeButton_ = icon("ic_change.png")->size(40, 40)->gravity(Gravity::Right)->margin(Insets::all(15));
  // Hidden until loadQuota has an answer, so the picker is not opened before there is a list to
  // bind.
  changeButton_->hidden(true)->onClick(bound([this] { openPicker(); }));
  return avatarSquare(context())->addViews({picture_, changeButton_});
}

void AvatarRecordPage::viewAppear() {
  // Made once and kept for later appearances. If the host gave none, the next appearance asks
  // again.
  if (!audio_) audio_ = makeAudioObject(context());
}

// The avatar.

void AvatarRecordPage::loadQuota() {
  make<AvatarRecordHandle>()->getAvatarInfo(bound([this](const Answer& answer) {
    if (!answer.success) return;
    info_ = VideoPageInfo::from(answer.data());
    resetView();
    showCurrentAvatar();
    changeButton_->hidden(false);
  }));
}

void AvatarRecordPage::showCurrentAvatar() {
  if (const auto avatar = currentAvatar(info_.lists)) picture_->image(avatar->avatarLargeUrl);
}

void AvatarRecordPage::openPicker() {
  picker_->bindData(info_.lists, bound([this](const AvatarItemInfo& chosen) {
                      // The panel marks the choice in its own copy of the list. It is repeated
                      // here because showCurrentAvatar and openConfirmPage read info_.
                      selectAvatar(info_.lists, chosen);
                      showCurrentAvatar();
                    }));
  picker_->showAnimation();
}

// The recording.

void AvatarRecordPage::touchBegan() {
  // leftTimes is 0 until loadQuota succeeds, so holding the pad before that records nothing.
  if (info_.leftTimes <= 0) return context().Toast("今日次数已用完，明天再来吧");
  recordingFailed_ = false;
  area_->showRecording();
  if (!audio_) return;
  audio_->startRecord(kLongestClipSeconds, bound([this](const Map& result) { recorded(result); }),
                      bound([this](const std::string& error) { recordingFailed(error); }));
}

void AvatarRecordPage::touchEnded() {
  if (recordingFailed_) return;
  resetView();
  if (audio_) audio_->endRecord();
}

void AvatarRecordPage::recorded(const Map& result) {
  // Resets the view here as well as in touchEnded, so the pad goes idle even if the clip arrives
  // while the finger is still down.
  resetView();
  const double seconds = result["duration"].toNumber().value_or(0);
  // A missing duration counts as 0 and is refused. Exactly 3 seconds is refused too, 3.2 goes
  // through, and 15 goes through with a notice about the limit.
  if (seconds <= kTooShortSeconds) return context().Toast("至少录制3秒");
  if (seconds >= kLongestClipSeconds) context().Toast("最多15秒");
  openConfirmPage(result);
}

void AvatarRecordPage::recordingFailed(const std::string& error) {
  recordingFailed_ = true;
  resetView();
  if (!error.empty()) context().Toast(error);
}

void AvatarRecordPage::openConfirmPage(const Map& result) {
  const auto avatar = currentAvatar(info_.lists);
  // Without a current avatar the guid is empty and the picture null. sourceUrl and teachUrl are
  // the addresses of this page and the introduction, for closing them by address later.
  context().openPage("AvatarConfirmPage.lua", {{"imageGuid", avatar ? avatar->avatarGuid : ""},
                                               {"imageUrl", avatar ? avatar->avatarLargeUrl : Value()},
                                               {"audioPath", result["path"].text()},
                                               {"audioText", result["text"].text()},
                                               {"audioDuration", result["duration"]},
                                               {"remainTimes", info_.leftTimes},
                                               {"sourceUrl", ownAddress(context())},
                                               {"teachUrl", param("teachUrl").text()}});
}

void AvatarRecordPage::resetView() {
  area_->showIdle(info_.leftTimes);
}

}  // namespace vexa::profile
