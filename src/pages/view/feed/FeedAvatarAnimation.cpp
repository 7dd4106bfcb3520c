/*
 * Draws an author's avatar with its signs of presence. `FeedAvatar::from` reads a record into
 * plain values, and `bindData` applies them to views that `autoInit` has built, so one view can be
 * bound again and again. `bindPresence` chooses between mood picture, dot and name tag, while
 * `startAnimation` and `stopAnimation` run the ripple and the breathing as a pair.
 */
#include "pages/view/feed/FeedAvatarAnimation.h"

#include "host/ui/VectorPlayer.h"
#include "pages/model/Reading.h"
#include "pages/util/StringUtils.h"

namespace vexa {
namespace {

constexpr double kSide = 40;
constexpr double kRippleGrowth = 11;
constexpr double kBreathingSide = 32;
constexpr double kBreathingGrowth = 8;
constexpr double kDotSide = 12;
constexpr double kMoodSide = 18;
constexpr size_t kShortName = 3;
constexpr Timing kBreathing{.duration = 1.5, .easing = Easing::Linear, .count = Clock::kForever};
constexpr Timing kRippling{.duration = 1.5, .easing = Easing::Linear, .delay = 0.1, .count = Clock::kForever};

}  // namespace

FeedAvatar FeedAvatar::from(const Value& record) {
  const Value& tag = record["onlineTag"];
  const auto name = tag["name"].text();
  // The values are given by position, so their order must follow the fields of `FeedAvatar` and
  // `OnlineTag`. A flag counts as set when it reads as exactly 1.
  return {record["avatarUrl"].toText(),
          record["avatarSvga"].text(),
          readWhole(record["onlineStatus"]) == 1,
          {readWhole(tag["isShowAnimation"]) == 1, tag["moodUrl"].text(), tag["moodContext"].text(),
           readWhole(tag["type"]).value_or(0), name, strings::utf8_len(name), StringRGB(tag["bgColor"])}};
}

FeedAvatarAnimation::~FeedAvatarAnimation() {
  // Both animations repeat without end, so they are cancelled together with the view that they
  // draw on.
  rippling_.cancel();
  breathing_.cancel();
}

void FeedAvatarAnimation::autoInit(Action gotoBlock) {
  constexpr Gravity corner = Gravity::Right | Gravity::Bottom;
  ring = circle(kSide)->hidden(true);
  ripple = circle(kSide)->hidden(true);
  picture_ = ui().image()->size(kSide, kSide)->cornerRadius(kSide / 2)->contentMode(ContentMode::AspectFill);
  player_ = context().SVGAPlayer()->fillParent()->loops(1);
  frame_ = circle(kSide)->clipToBounds(true)->hidden(true)->addView(player_);
  onlineDot = circle(kDotSide)->gravity(corner)->bgColor(ONLINE_GREEN)->border(2, WHITE)->hidden(true);
  mood_ =
      ui().image()->size(kMoodSide, kMoodSide)->cornerRadius(kMoodSide / 2)->gravity(corner)->bgColor(WHITE);
  nameTag_ = label("", 8, WHITE)->gravity(Gravity::CenterX | Gravity::Bottom)->cornerRadius(6);
  contentView = ui().view()
                    ->size(kSide, kSide)
                    ->onClick(std::move(gotoBlock))
                    ->addViews({ring, ripple, picture_->gravity(Gravity::Center), frame_, onlineDot,
                                mood_->hidden(true), nameTag_->hidden(true)});
}

Ref<View> FeedAvatarAnimation::circle(double side) const {
  // The radius is large enough for the ripple at its widest.
  return ui().view()->size(side, side)->cornerRadius(side)->gravity(Gravity::Center);
}

void FeedAvatarAnimation::bindData(const FeedAvatar& data) {
  context().avatar(picture_, data.avatarUrl);
  frame_->hidden(data.avatarSvga.empty());
  // An empty frame address also stops the player, so that a frame from an earlier binding does not
  // play on behind the hidden view.
  data.avatarSvga.empty() ? player_->stop() : player_->start(data.avatarSvga);
  bindPresence(data);

  const auto& tag = data.onlineTag;
  ring->hidden(!tag.isShowAnimation)->border(1, tag.bgColor);
  ripple->hidden(!tag.isShowAnimation)->border(0.5, tag.bgColor);
  tag.isShowAnimation ? startAnimation() : stopAnimation();
}

void FeedAvatarAnimation::bindPresence(const FeedAvatar& data) {
  const auto& tag = data.onlineTag;
  const bool badged = data.online && tag.type == FeedAvatar::OnlineTag::kOnlineBadge;
  const bool named = tag.type == FeedAvatar::OnlineTag::kNamed && !tag.name.empty();
  const bool hasMood = !tag.moodUrl.empty();

  // The mood picture has the same corner as the dot, so an online badge appears here as a thicker
  // green border instead.
  mood_->hidden(!hasMood)->image(tag.moodUrl)->border(badged ? 2 : 1, badged ? ONLINE_GREEN : WHITE);
  mood_->onClick(bound([this, words = tag.moodContext] { context().Toast(words); }));
  if (!hasMood) onlineDot->hidden(!badged);
  // A mood picture takes precedence over the name, even when the tag is of the named type.
  nameTag_->hidden(hasMood || !named)->text(tag.name)->bgColor(tag.bgColor);
  // Longer names get less padding: 2 at the sides for four characters, 5 for three.
  nameTag_->padding(Insets::xy(tag.nameLength > kShortName ? 2 : 5, 0));
}

void FeedAvatarAnimation::startAnimation() {
  // Binding again must not restart a cycle halfway. One timer stands for both, since they are
  // started and cancelled together.
  if (breathing_.active()) return;
  // The ripple spreads in the first half of a cycle, and rests unseen in the second.
  const auto spread = [this](double progress) {
    // At a progress of 0.25 the share is 0.5, which gives a side of 45.5 and an alpha of 0.5; from
    // 0.5 on it stays at 51 and fully transparent.
    const double share = std::min(2 * progress, 1.0);
    const double side = kSide + kRippleGrowth * share;
    ripple->size(side, side)->alpha(1 - share);
  };
  const auto breathe = [this](double progress) {
    // The smaller of the two distances makes the scale rise and fall within one cycle: 32 / 40 =
    // 0.8 at either end, and 36 / 40 = 0.9 in the middle, so the repeat shows no jump.
    const double scale = (kBreathingSide + kBreathingGrowth * std::min(progress, 1 - progress)) / kSide;
    picture_->scale(scale, scale);
  };
  rippling_ = scope().animate(kRippling, bound(spread));
  breathing_ = scope().animate(kBreathing, bound(breathe));
}

void FeedAvatarAnimation::stopAnimation() {
  rippling_.cancel();
  breathing_.cancel();
  // A cancelled breath leaves the picture at whatever scale it had reached.
  picture_->scale(1, 1);
}

}  // namespace vexa
