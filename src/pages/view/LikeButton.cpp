/*
 * Ties a counter, an icon and an animation player to one bound record. A tap goes to the page's
 * handler, which in the regular form gets a completion that rolls the count. After each change the
 * count is compared with the record, which has the last word. Animations are started separately,
 * and hide the icon while they play.
 */
#include "pages/view/LikeButton.h"

#include "host/services/FeedList.h"
#include "host/ui/VectorPlayer.h"

namespace vexa {
namespace {

struct Form {
  double icon;
  double player;
  double gap;
  std::string_view font;
  double fontSize;
  Color normal;
  Color selected;
};
// The player is much larger than the icon: 120 against 27 leaves 46.5 hanging over on each side.
constexpr Form kRegular{27, 120, 5, PF_REGULAR, 13, white(0, 0.3), DARK_0};
constexpr Form kCompact{24, 130, 3, PF_MEDIUM, 12, GRAY_170, DARK_50};

constexpr double kMinWidth = 81;
constexpr double kHeight = 40;
constexpr double kStartSeconds = 0.03;
constexpr double kTipSeconds = 0.5;

}  // namespace

void LikeButton::autoInit(ClickBlock clickBlock) {
  const Form& form = isCompact() ? kCompact : kRegular;
  if (context().IS_IOS && !isCompact()) context().bridges.import("SVGAPlayer");
  urls_ = defaultSkin();

  iconImg = ui().image()->size(form.icon, form.icon);
  likeSuccessSvgaPlayer =
      context().SVGAPlayer()->loops(1)->size(form.player, form.player)->gravity(Gravity::Center);
  label =
      make<CounterLabel>(urls_.icon_text, form.font, form.fontSize)->textColor(form.normal, form.selected);
  label->contentView->marginLeft(form.gap);
  const auto imageContainer = ui().view()
                                  ->size(form.icon, form.icon)
                                  ->gravity(Gravity::CenterY)
                                  ->addViews({likeSuccessSvgaPlayer, iconImg});
  contentView = ui().row()->minWidth(kMinWidth)->height(kHeight)->addViews({imageContainer, label});

  // Without a handler the view gets no click action at all.
  if (!clickBlock) return;
  Completion completion;
  if (!isCompact()) completion = bound([this](bool isIncrease) { likeSuccess(isIncrease); });
  contentView->onClick([clickBlock, completion] { clickBlock(completion); });
}

LikeButton::Skin LikeButton::defaultSkin() const {
  const auto& page = context();
  if (isCompact()) {
    return {.likeSvga = page.animationUrl("like.svga"),
            .dislikeSvga = page.animationUrl("dislike.svga"),
            .guideSvga = page.animationUrl("guide.svga"),
            .icon_text = "赞",
            .likeImg = page.iconUrl("icon_like.png"),
            .unlikeImg = page.iconUrl("icon_unlike.png")};
  }
  return {.likeSvga = page.animationUrl("f_like.svga"),
          .dislikeSvga = page.animationUrl("f_unlike.svga"),
          .icon_text = "点赞",
          .likeImg = page.iconUrl("like.png"),
          .unlikeImg = page.iconUrl("unlike.png")};
}

LikeButton::Skin LikeButton::skinFor(const std::string& likeKey) const {
  const Skin usual = defaultSkin();
  // An empty key or "0" means the usual skin, as does any key in the regular form.
  if (!isCompact() || likeKey.empty() || likeKey == "0") return usual;
  const auto skins = context().facility<LikeSkins>();
  // Without the facility an empty value stands in. Each field below names its own fallback, so an
  // entry can replace just part of the skin.
  const Value entry = skins ? skins->entry(likeKey) : Value();
  // Some entries misspell their first key.
  return {.likeSvga = entry["animation"].text(entry["animaion"].text(usual.likeSvga)),
          .dislikeSvga = entry["cancel_animation"].text(usual.dislikeSvga),
          .guideSvga = usual.guideSvga,
          .icon_text = entry["icon_text"].text(usual.icon_text),
          .likeImg = entry["icon_after"].text(usual.likeImg),
          .unlikeImg = entry["icon_before"].text(usual.unlikeImg)};
}

void LikeButton::bindData(Ref<const FeedInfo::ContentData> data) {
  // An empty record replaces a null one, so the reads below need no checks.
  data_ = data ? std::move(data) : std::make_shared<FeedInfo::ContentData>();
  urls_ = skinFor(data_->likeKey);
  // The default text must be renewed before the count is set, since a count of 0 displays it.
  label->resetDefaultText(urls_.icon_text);
  label->setCount(data_->likeCount);
  showState(data_->liked);
}

void LikeButton::likeSuccess(bool isIncrease) {
  isIncrease ? increaseLikeCount() : decreaseLikeCount();
}

void LikeButton::increaseLikeCount() {
  // The page should update the record before this call. If the record already went from 5 to 6,
  // the roll ends on 6 and stays; if it still says 5, `showState` puts 5 back without a roll.
  label->increase();
  showState(true);
}

void LikeButton::decreaseLikeCount() {
  label->decrease();
  showState(false);
}

void LikeButton::showIcon(bool liked) {
  iconImg->image(liked ? urls_.likeImg : urls_.unlikeImg);
}

void LikeButton::showState(bool liked) {
  showIcon(liked);
  if (data_ && label->count() != data_->likeCount) label->setCount(data_->likeCount);
  // Comes last because in the compact form `setCount` returns the slots to the normal colour.
  label->setSelected(liked);
}

void LikeButton::doLikeTipAnimation() {
  if (!isCompact()) return;
  play(urls_.guideSvga);
  // Shows only while the counter displays its default text; otherwise it is kept for the next time
  // the count is 0.
  scope().delay(kTipSeconds, bound([this] { label->resetDefaultText("抢首赞"); }));
}

void LikeButton::play(const std::string& address) {
  // Leaving before the icon is hidden keeps it visible when the skin has no such animation.
  if (address.empty()) return;
  // Lets the oversized animation draw outside its ancestors. The walk is done once, at the first
  // play, so views that become ancestors later are not reached.
  if (context().IS_ANDROID && !std::exchange(hasSetClipToBounds_, true)) {
    for (auto view = likeSuccessSvgaPlayer->superview(); view; view = view->superview()) {
      view->clipToBounds(false);
    }
  }
  likeSuccessSvgaPlayer->stop();
  iconImg->hidden(true);

  const Action restoreIcon = bound([this] {
    // Reads the record when the animation ends, so a change made meanwhile shows in the icon.
    showIcon(data_ && data_->liked);
    iconImg->hidden(false);
  });
  // Two plays within 0.03 seconds would otherwise both start; only the later one does.
  start_.cancel();
  // The address is captured by value, since `bindData` may replace the skin before the delay is
  // over.
  start_ = scope().delay(kStartSeconds, bound([this, address, restoreIcon] {
                           likeSuccessSvgaPlayer->start(address, restoreIcon);
                         }));
}

}  // namespace vexa
