/*
 * Shows one avatar as a picture or a video and keeps picture, video and play button in step.
 * `fillData` resets all three, taps and playback events switch them, and the page's disappearance
 * brings back the still. A tap on the picture leaves for the profile, while a tap on the video
 * pauses it.
 */
#include "pages/matchcard/HeadView.h"

#include "pages/matchcard/Card.h"

namespace vexa::matchcard {
namespace {

constexpr double kShadeHeight = 80;
constexpr Gradient kShade{white(0, 0), white(0, 0.3)};

}  // namespace

void HeadView::autoInit() {
  picture_ = ui().image()->fillParent()->contentMode(ContentMode::AspectFill);
  video_ = ui().video()->fillParent()->hidden(true);
  playButton_ = icon("material-symbols_play-circle-rounded.png")->size(48, 48)->hidden(true);
  const auto mark = icon("ic_water_img.png")->size(72, 22)->margin({.right = kGutter, .bottom = 24});
  // Later children lie on top, so the play button stays above video and shade and receives its own
  // taps.
  contentView = ui().view()->fillParent()->addViews({
      picture_->onClick(bound([this] { leaveFor(window(), profileGoto_); })),
      video_->onClick(bound([this] { pause(); })),
      ui().view()->size(kMatch, kShadeHeight)->gravity(Gravity::Bottom)->gradient(kShade),
      playButton_->gravity(Gravity::Center)->onClick(bound([this] { play(); })),
      mark->gravity(Gravity::Right | Gravity::Bottom),
  });

  if (video_->canMute()) {
    video_->muted(false)->loops(false)->onEvent(bound([this](VideoView::Event event) {
      // The still goes only when playback has really started, not when it is requested.
      if (event == VideoView::Event::Started) picture_->hidden(true);
      // A video that ends or fails offers the play button, so the user can start it again.
      if (event == VideoView::Event::Ended || event == VideoView::Event::Failed) playButton_->hidden(false);
    }));
  }
  events().addListener(kPageDisappearedEvent, bound([this](const Value&) { pageDisappeared(); }));
}

void HeadView::fillData(const AvatarItemInfo& item, std::string profileGoto, bool isOnDisplay) {
  profileGoto_ = std::move(profileGoto);
  // Only the page on display gets a video source; one filled ahead keeps an empty source and a
  // hidden video.
  const bool plays = item.isVideo() && isOnDisplay;
  // A view may be filled again, so what an earlier item or playback left hidden is shown here.
  picture_->image(item.avatarLargeUrl)->hidden(false);
  video_->source(plays ? item.videoUrl : "")->hidden(!plays);
  playButton_->hidden(true);
  if (plays) play();
}

void HeadView::play() {
  video_->play();
  playButton_->hidden(true);
}

void HeadView::pause() {
  video_->pause();
  playButton_->hidden(false);
}

void HeadView::pageDisappeared() {
  // A page that shows no video has nothing to stop and must not gain a play button.
  if (!video_->isShown()) return;
  video_->stop();
  // Covers the stopped video's absence with the still until the user plays it again.
  picture_->hidden(false);
  playButton_->hidden(false);
}

}  // namespace vexa::matchcard
