/*
 * Draws the recording pad in its two states and passes touches on to the page, which decides when
 * to call showIdle or showRecording. The area records nothing itself: its countdown is only a
 * display, driven by its own one-second timer and not by the audio object.
 */
#include "pages/Profile/talking/RecordArea.h"

#include <fmt/format.h>

#include "host/ui/VectorPlayer.h"
#include "pages/Profile/talking/TalkingFlow.h"

namespace vexa::profile {
namespace {

constexpr double kPadHeight = 130;
constexpr double kRipplesSize = 600;
constexpr Gravity kAtFoot = Gravity::Bottom | Gravity::CenterX;
constexpr auto kIdleText = "长按录音";

}  // namespace

void RecordArea::autoInit(std::function<void(TouchPhase)> onTouch) {
  ripples = context().SVGAPlayer()->size(kRipplesSize, kRipplesSize)->gravity(kAtFoot)->hidden(true);
  pad_ = icon(PCC_Avatar::bg_btn_light)->contentMode(ContentMode::Stretch);
  stateLabel_ = label(kIdleText, 20, DARK_0, PF_MEDIUM)->gravity(Gravity::CenterX);
  subLabel_ = label("今日次数", 14, DARK_0_40)->gravity(Gravity::CenterX)->marginTop(6);
  contentView = ui().view()->fillParent()->addViews({
      // The empty view of the same size comes after the pad and the icon, so it lies over both and
      // takes touches for the whole pad.
      pad_->size(kMatch, kPadHeight)->gravity(kAtFoot),
      icon("ic_record.png")->size(44, 44)->gravity(kAtFoot)->marginBottom(50),
      ui().view()->size(kMatch, kPadHeight)->gravity(kAtFoot)->onTouch(std::move(onTouch)),
      ui().column()->gravity(kAtFoot)->marginBottom(kPadHeight + 36)->addViews({stateLabel_, subLabel_}),
  });
}

void RecordArea::showIdle(int64_t leftTimes) {
  // Without this the timer would go on overwriting the line that shows the remaining tries.
  countdown_.cancel();
  stateLabel_->text(kIdleText);
  subLabel_->text(fmt::format("今日剩余：{}", leftTimes));
  pad_->image(context().iconUrl(PCC_Avatar::bg_btn_light));
  ripples->hidden(true)->pause();
}

void RecordArea::showRecording() {
  stateLabel_->text("松开结束");
  pad_->image(context().iconUrl(PCC_Avatar::bg_btn_grey));
  ripples->hidden(false)->start(context().animationUrl(PCC_Avatar::bg_url));

  counter_ = 0;
  showRemaining();
  // Ends a countdown that may still be running, so that two timers never raise counter_ together.
  countdown_.cancel();
  countdown_ = scope().repeat(1, Clock::kForever, bound([this](bool) {
                                ++counter_;
                                showRemaining();
                              }));
}

void RecordArea::showRemaining() {
  // With a limit of 15 this gives 0:15 at first, 0:14 after one tick and 0:00 after fifteen; later
  // ticks would go negative without the max.
  subLabel_->text(fmt::format("0:{:02}", std::max(kLongestClipSeconds - counter_, 0)));
}

}  // namespace vexa::profile
