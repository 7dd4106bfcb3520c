/*
 * Builds the stacked layers of a feed video and switches them as the player reports events. `from`
 * turns a loose record into a FeedVideo, fillVideo stops the player and puts the record on the
 * layers, and hear maps player events to the play, buffer and initial states. Those states share
 * videoReady_, which decides whether a stall brings the cover back, while repeatAnnounced_ makes
 * hear ignore later stalls and resumes. autoInit must run first, since the other steps use the
 * views it makes.
 */
#include "pages/view/feed/FeedTamsaView.h"

#include "host/navigation/Phone.h"
#include "host/services/FeedList.h"
#include "pages/util/StringFormatUtil.h"

namespace vexa {
namespace {

constexpr double kRadius = 8;
constexpr double kInset = 8;
constexpr double kButtonSide = 44;

// Keeps a missing or non-numeric field apart from a real 0: a play count of 0 becomes "0播放", an
// absent one no text.
std::optional<double> numberOf(const Value& value) {
  return value.isNumber() ? std::optional(value.number()) : std::nullopt;
}

}  // namespace

FeedVideo FeedVideo::from(const Value& record) {
  const Value& video = record["video"];
  const Value& mark = record["waterMark"];
  const Value& color = video["video_color"];
  return {video["cover"].text(),
          numberOf(video["duration"]),
          color.text().empty() ? std::nullopt : std::optional(StringRGB(color)),
          {mark["image"].text(), {mark["width"].number(), mark["height"].number()}},
          numberOf(record["playCount"])};
}

void FeedTamsaView::autoInit(Action playStart, Action playFinish) {
  playStart_ = std::move(playStart);
  playFinish_ = std::move(playFinish);

  videoView = ui().video()->fillParent()->onEvent(bound([this](VideoView::Event event) { hear(event); }));
  cover_ = ui().image()->fillParent()->contentMode(ContentMode::AspectFill)->bgColor(WHITE_240);
  shade_ = ui().view()->fillParent()->gradient(Gradient{white(255, 0.4), CLEAR});
  playCount_ = label("", 11, WHITE)->margin(Insets::all(kInset))->gravity(Gravity::Bottom);
  duration_ = label("", 11, WHITE)->margin(Insets::all(kInset))->gravity(Gravity::Bottom | Gravity::Right);
  playButton_ = icon("material-symbols_play-circle-rounded.png")
                    ->size(kButtonSide, kButtonSide)
                    ->gravity(Gravity::Center);
  waterMark_ = ui().image()->margin(Insets::all(kInset))->gravity(Gravity::Right)->hidden(true);
  touchView = ui().view()->fillParent();

  const auto dimensions = FeedDimensions::of(context().phone.facilities);
  contentView = ui().view()->margin({.top = dimensions.DimenItemMargin, .left = dimensions.DimenItemPadding});
  contentView->cornerRadius(kRadius)->clipToBounds(true)->addViews(
      {videoView, cover_, shade_, playCount_, duration_, playButton_, waterMark_, touchView});
}

void FeedTamsaView::fillVideo(const std::optional<FeedVideo>& video) {
  stop();
  contentView->gone(!video);
  if (!video) return;

  // setPlayCountStr and getDurationStr read video_ and not the argument, so it has to be stored
  // before they are called.
  video_ = video;
  cover_->image(video->cover);
  const auto& [mark, size] = video->waterMark;
  // The mark needs an image and a positive width and height. A width of -1 hides it, and the clamp
  // below then passes 0 instead.
  waterMark_->hidden(mark.empty() || size.width <= 0 || size.height <= 0)->image(mark);
  waterMark_->size(std::max(size.width, 0.0), std::max(size.height, 0.0));
  if (video->video_color) contentView->bgColor(*video->video_color);

  playCount_->text(setPlayCountStr())->hidden(hidesIconAndText_);
  playButton_->hidden(hidesIconAndText_);
  shade_->hidden(hidesIconAndText_ || !showsInfo_);
  duration_->text(getDurationStr())->hidden(hidesDuration_ || hidesIconAndText_ || !showsInfo_);
}

std::string FeedTamsaView::setPlayCountStr() const {
  if (!video_ || !video_->playCount) return "";
  if (*video_->playCount <= 0) return "0播放";
  const auto count = StringFormatUtil::stringForNumber(video_->playCount);
  // An empty result from the formatter drops the suffix too, so "播放" never stands alone.
  return count.empty() ? "" : count + "播放";
}

std::string FeedTamsaView::getDurationStr() const {
  return video_ ? StringFormatUtil::getFormatDurationStr(video_->duration) : "";
}

void FeedTamsaView::hear(VideoView::Event event) {
  switch (event) {
    case VideoView::Event::Stalled:
      // After the first repeat, stalls and resumes leave the controls as they are.
      if (!repeatAnnounced_) setToBufferState();
      break;
    case VideoView::Event::Resumed:
      if (repeatAnnounced_) break;
      // From here on a stall no longer shows the cover, until setToInitialState clears the flag.
      videoReady_ = true;
      setToPlayState();
      // A cover that the stall brought back would hide the rest of the video.
      cover_->hidden(true);
      break;
    case VideoView::Event::Started:
      setToPlayState();
      cover_->hidden(true);
      scope().run(playStart_);
      break;
    case VideoView::Event::Ended: scope().run(playFinish_); break;
    case VideoView::Event::Repeated: repeatAnnounced_ = true; break;
    case VideoView::Event::Reset:
    case VideoView::Event::Failed: setToInitialState(); break;
  }
}

void FeedTamsaView::setToPlayState() {
  // The element type is spelled out because the list mixes Ref<Label> and Ref<View>, from which
  // none could be deduced.
  for (const auto& control : std::initializer_list<Ref<View>>{playCount_, duration_, shade_, playButton_}) {
    control->hidden(true);
  }
}

void FeedTamsaView::setToBufferState() {
  if (!videoReady_) cover_->hidden(false);
  playCount_->hidden(!forwarded_);
  // This line can only reveal the label; with the info or the duration switched off it keeps its
  // present visibility.
  if (showsInfo_ && !hidesDuration_) duration_->hidden(false);
  shade_->hidden(!showsInfo_);
  playButton_->hidden(true);
}

void FeedTamsaView::setToInitialState() {
  // Cleared before the call below, which shows the cover only while the flag is false.
  videoReady_ = false;
  setToBufferState();
  // Has to follow setToBufferState, which hides the button.
  playButton_->hidden(!showsPlayIcon_);
}

}  // namespace vexa
