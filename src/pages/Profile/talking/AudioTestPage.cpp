/*
 * Offers a button for each step of recording, ending, playing and uploading a clip, and one that
 * saves a sample video. The steps share `path_`, which a finished recording fills in and which
 * playing and uploading then use. Progress and errors of the audio steps replace one another in a
 * single label.
 */
#include "pages/Profile/talking/AudioTestPage.h"

#include "host/services/Album.h"
#include "pages/Profile/talking/TalkingFlow.h"
#include "pages/view/Buttons.h"
#include "pages/view/NavigatorView.h"

namespace vexa::profile {

void AudioTestPage::autoInit() {
  audio_ = makeAudioObject(context());
  outcome_ = label(audio_ ? "" : "当前版本不支持录音", 14, DARK_0_40)->lines(0)->margin(Insets::all(20));
  const auto audioSteps = ui().column()->width(kMatch)->addViews({
      step("开始录音", &AudioTestPage::startRecord),
      step("结束录音", &AudioTestPage::endRecord),
      step("播放录音", &AudioTestPage::play),
      step("上传录音", &AudioTestPage::upload),
  });
  // The audio steps use `audio_` without a check, so they must be disabled when the host has none.
  // The video step lies outside this column and stays enabled, as it needs only the album.
  setButtonEnabled(*audioSteps, audio_ != nullptr);
  contentView = ui().column()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({
                        make<NavigatorView>("录音测试", true),
                        audioSteps,
                        step("保存示例视频", &AudioTestPage::saveSample),
                        outcome_,
                    });
}

Ref<View> AudioTestPage::step(std::string_view title, void (AudioTestPage::*action)()) {
  return secondaryButton(ui(), title, bound([this, action] { (this->*action)(); }))
      ->bgColor(WHITE)
      ->margin({10, 15, 0, 15});
}

void AudioTestPage::startRecord() {
  outcome_->text("正在录音");
  // The path arrives here and not in endRecord(), which only asks for the end. Until then a play
  // or an upload uses the path from before.
  const auto recorded = [this](const Map& result) {
    path_ = result["path"].text();
    outcome_->text("已录制" + result["duration"].toText() + "秒");
  };
  audio_->startRecord(kLongestClipSeconds, bound(recorded),
                      bound([this](const std::string& error) { outcome_->text(error); }));
}

void AudioTestPage::endRecord() {
  audio_->endRecord();
}

void AudioTestPage::play() {
  outcome_->text("正在播放");
  // The flag is ignored: an empty error text is what counts as played to the end.
  audio_->play(path_, bound([this](bool, const std::string& error) {
                 outcome_->text(error.empty() ? "播放完毕" : error);
               }));
}

void AudioTestPage::upload() {
  audio_->upload(path_, bound([this](bool success, const Value& answer) {
                   outcome_->text(success ? "已上传：" + answer["filename"].toText() : "上传失败");
                 }));
}

void AudioTestPage::saveSample() {
  if (const auto album = context().facility<Album>()) album->saveVideo(context().settings.avatarSampleUrl);
}

}  // namespace vexa::profile
