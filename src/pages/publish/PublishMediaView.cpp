#include "pages/publish/PublishMediaView.h"

namespace vexa::publish {
namespace {

constexpr double kSideMargin = 15;
constexpr double kRadius = 20;
constexpr Color kVeil = white(0, 0.15);
constexpr Color kShade = white(0, 0.8);

constexpr double kTrackMargin = 27;
constexpr double kTrackHeight = 11;
constexpr double kTrackInset = 2.5;
constexpr double kFillAtStart = 10;
constexpr double kLayoutDelay = 0.2;
constexpr double kStepSeconds = 1;
constexpr int kSteps = 10;

}  // namespace

void PublishMediaView::autoInit() {
  const double side = context().kScreenWidth - 2 * kSideMargin;
  publishImg_ = ui().image()->width(kMatch)->minHeight(side)->contentMode(ContentMode::AspectFill);
  stylisedImg_ = ui().image()->fillParent()->contentMode(ContentMode::AspectFill);
  const auto imgCover = ui().view()->fillParent()->bgColor(kVeil);

  contentView = ui().view()
                    ->width(kMatch)
                    ->margin(Insets::xy(kSideMargin, 0))
                    ->bgColor(WHITE_230)
                    ->cornerRadius(kRadius)
                    ->clipToBounds(true)
                    ->addViews({publishImg_, stylisedImg_, imgCover, retryContainer(), progressDisplay()});
}

Ref<View> PublishMediaView::retryContainer() {
  const auto chooseAgain = [this] {
    context().openPage("PublishTabPage.lua?bid=1003679&gotoType=1", {{"justGlobalEvent", 1}},
                       Transition::None);
  };
  return ui()
      .column()
      ->gravity(Gravity::Right)
      ->margin(Insets::all(12))
      ->padding(Insets::xy(12, 7))
      ->bgColor(DARK_0_40)
      ->cornerRadius(15)
      ->onClick(bound(chooseAgain))
      ->addViews({
          icon("vexa_publish_retry_select.png")->size(24, 24)->gravity(Gravity::CenterX),
          label("重选", 12, WHITE)->gravity(Gravity::CenterX),
      });
}

Ref<View> PublishMediaView::progressDisplay() {
  progressForeground_ =
      ui().view()->height(kMatch)->bgColor(WHITE)->cornerRadius(kTrackHeight / 2 - kTrackInset);
  progressBg_ = ui().view()
                    ->size(kMatch, kTrackHeight)
                    ->margin({14, kTrackMargin, 0, kTrackMargin})
                    ->padding(Insets::all(kTrackInset))
                    ->bgColor(WHITE_255_30)
                    ->cornerRadius(kTrackHeight / 2)
                    ->addView(progressForeground_);
  bottomInfo_ = ui().column()
                    ->width(kMatch)
                    ->gravity(Gravity::Bottom)
                    ->padding({.top = 60, .bottom = 28})
                    ->gradient(Gradient{white(0, 0), kShade, Axis::Vertical})
                    ->addViews({
                        label("正在风格化中...", 16, WHITE, PF_MEDIUM)->gravity(Gravity::CenterX),
                        label("耗时会根据使用人数稍有变化，请稍等", 12, white(255, 0.7))
                            ->gravity(Gravity::CenterX)
                            ->marginTop(4),
                        progressBg_,
                    });
  return bottomInfo_;
}

void PublishMediaView::appendCover(const std::string& path) {
  publishImg_->height(kWrap)->image(context().phone.services.files.isMedia(path) ? path : "");
  stylisedImg_->image({});
}

void PublishMediaView::bindData() {
  progress_ = 0;
  timer_.cancel();
  stylisedImg_->image({});
  bottomInfo_->hidden(false);
  progressForeground_->width(kFillAtStart);
  timer_ = scope().delay(kLayoutDelay, bound([this] { startProgress(); }));
}

void PublishMediaView::startProgress() {
  progressWidth_ = std::max(kFillAtStart, progressBg_->frame().width - 2 * kTrackInset);
  const auto step = [this](bool) {
    progress_ += 100 / kSteps;
    progressForeground_->width(progress_ * progressWidth_ / 100);
  };
  timer_ = scope().repeat(kStepSeconds, kSteps, bound(step));
}

void PublishMediaView::onImageResult(const std::string& url) {
  bottomInfo_->hidden(true);
  if (url.empty()) return;
  publishImg_->height(publishImg_->frame().height);
  stylisedImg_->image(url);
}

}  // namespace vexa::publish
