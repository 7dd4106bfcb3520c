/*
 * Builds the large avatar and controls its optional video. The cover and the play icon lie over
 * the video and are shown or hidden together when playback starts or stops being visible. A play
 * flag remembers whether a pause interrupted playback, and a single timer delays the uncovering.
 */
#include "pages/view/AvatarPreview.h"

namespace vexa {
namespace {

constexpr double kSideGap = 3;
constexpr double kRadius = 25;
constexpr double kPlayIconSize = 56;

}  // namespace

Ref<View> avatarSquare(const PageContext& context) {
  // Leaves a gap on both sides: a window of 375 gives a side of 369.
  const double side = context.kWindowWidth - 2 * kSideGap;
  return context.window.ui()
      .view()
      ->size(side, side)
      ->gravity(Gravity::CenterX)
      ->bgColor(WHITE_230)
      ->cornerRadius(kRadius)
      ->clipToBounds(true);
}

Ref<ImageView> avatarPicture(const PageContext& context, std::string_view address) {
  return context.window.ui()
      .image(address.empty() ? context.iconUrl("female.png") : std::string(address))
      ->fillParent()
      ->contentMode(ContentMode::AspectFill);
}

void AvatarPreview::autoInit(Action onTapVideo) {
  still = avatarPicture(context());
  cover = avatarPicture(context());
  video = ui().video()->fillParent()->muted(false);
  playIcon = icon("material-symbols_play-circle-rounded.png")->size(kPlayIconSize, kPlayIconSize);
  videoGroup = ui().view()->fillParent()->hidden(true)->onClick(std::move(onTapVideo));
  videoGroup->addViews({video, cover, playIcon->gravity(Gravity::Center)});
  contentView = avatarSquare(context())->addViews({still, videoGroup});
}

void AvatarPreview::start(std::string_view address, bool loops) {
  // Resets the flag, so resume does nothing until a new pause.
  playFlag_ = PlayFlag::Started;
  video->stop();
  video->source(address)->loops(loops)->play();
}

void AvatarPreview::pause() {
  // Asked before the video is paused, since afterwards it no longer plays. A second pause leaves
  // the flag as it is.
  if (video->isPlaying()) playFlag_ = PlayFlag::Paused;
  video->pause();
  // A pending uncovering would otherwise hide the play icon shown next.
  uncovering_.cancel();
  playIcon->hidden(false);
}

bool AvatarPreview::resume() {
  if (playFlag_ != PlayFlag::Paused) return false;
  video->play();
  return true;
}

void AvatarPreview::setCovered(bool covered) {
  uncovering_.cancel();
  cover->hidden(!covered);
  playIcon->hidden(!covered);
}

void AvatarPreview::uncoverAfter(double seconds) {
  // While a delay is running, further calls change nothing, and the first one's time stands.
  if (!uncovering_.active()) uncovering_ = scope().delay(seconds, bound([this] { setCovered(false); }));
}

}  // namespace vexa
