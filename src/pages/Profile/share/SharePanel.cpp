/*
 * Shows a sheet with a row of icons that save a picture or video to the album or pass it to
 * another app. Each tap ends in handle(), which tells saving from sharing by the item's title and
 * then finds the app in a table. Saving closes the sheet at once; sharing leaves it open until the
 * share result event arrives. Closing slides the sheet out first and then closes the window.
 */
#include "pages/Profile/share/SharePanel.h"

#include <fmt/format.h>

#include "host/services/Album.h"
#include "host/services/Sharing.h"
#include "host/ui/Scroller.h"
#include "pages/model/OwnAvatars.h"
#include "pages/util/TableUtils.h"

namespace vexa::profile {
namespace {

constexpr double kItemWidth = 73;
constexpr double kIconSize = 58;
constexpr double kRowInset = 12.5;
constexpr double kEntryDelay = 0.01;

constexpr std::string_view kSavePicture = "保存图片";
constexpr std::string_view kSaveVideo = "保存视频";

// Gives each app's lookup the same plain function type, so that the constant table can hold it.
// The facility itself is looked up only when its item is tapped.
template <typename App>
Ref<Sharing> sharingOf(PageContext& context) {
  return context.facility<App>();
}

struct Target {
  std::string_view title;
  std::string_view icon;
  Ref<Sharing> (*facility)(PageContext&);
  // 1 for a chat, 0 for the app's timeline.
  int isSession;
};

constexpr Target kTargets[] = {
    {"朋友圈", "wx_line.png", sharingOf<WeChatSharing>, 0},
    {"微信", "wx_session.png", sharingOf<WeChatSharing>, 1},
    {"QQ", "qq_session.png", sharingOf<QQSharing>, 1},
    {"空间", "qq_line.png", sharingOf<QQSharing>, 0},
};

// Neighbours share their blank rims, as far as that lets the whole row be seen without scrolling.
double itemOverlap(double screenWidth) {
  // The row has one item more than there are targets, the save item, so the gaps equal the
  // targets: 4. The items and insets need 5 * 73 + 2 * 12.5 = 390. A width of 375 is 15 short,
  // which gives an overlap of 3.75; at 320 the 17.5 wanted is cut to 7.5, the blank rim beside an
  // icon, and the row scrolls. From 390 up the overlap is 0.
  const double gaps = std::size(kTargets);
  const double excess = (gaps + 1) * kItemWidth + 2 * kRowInset - screenWidth;
  return std::clamp(excess / gaps, 0.0, (kItemWidth - kIconSize) / 2);
}

}  // namespace

void ShareItem::autoInit(std::string_view title, std::string_view picture, Action onClick) {
  contentView = ui().column()
                    ->width(kItemWidth)
                    ->onClick(std::move(onClick))
                    ->addViews({
                        icon(fmt::format("vexa-share/{}", picture))
                            ->size(kIconSize, kIconSize)
                            ->gravity(Gravity::CenterX),
                        label(title, 12, DARK_0_40)->marginTop(8)->gravity(Gravity::CenterX),
                    });
}

void SharePanel::autoInit() {
  // A clone, because handle() writes "isSession" into it before sharing. It has to be set before
  // targets() runs, which reads the type.
  shareParam_ = tables::sourceOf(param("share_param")).clone();
  sheet_ = make<BottomSheet>(bound([this] { dismissAnimation(); }));
  sheet_->panel->height(context().kStatusBarHeight > 20 ? 220 : 200)
      ->bgColor(WHITE)
      ->addViews({
          label("分享", 16)->marginTop(25)->gravity(Gravity::CenterX),
          ui().scrollView(Axis::Horizontal)->width(kMatch)->marginTop(25)->addView(targets()),
      });
  // Hidden until showAnimation(), so the sheet is not seen in its final place before it slides in.
  contentView = sheet_->contentView->hidden(true);
  window().setStatusBarStyle(StatusBarStyle::Light);

  events().addListener(kShareResultEvent, bound([this](const Value& result) { shareEnded(result); }));
  scope().delay(kEntryDelay, bound([this] { showAnimation(); }));
}

Ref<View> SharePanel::targets() {
  const auto row = ui().row()->padding(Insets::xy(kRowInset, 0));
  const auto add = [&](std::string_view title, std::string_view picture) {
    // The captured title is a view, which stays valid because the titles are literals in
    // constants.
    const auto tapped = bound([this, title] {
      shareParam_["type"] == "IMAGE" ? handleShareAction(title) : handleShareVideo(title);
    });
    const auto item = make<ShareItem>(title, picture, tapped);
    // The first item keeps its place; each later one is pulled left over its neighbour.
    if (!row->children().empty()) item->contentView->marginLeft(-itemOverlap(context().kScreenWidth));
    row->addView(item);
  };
  add(shareParam_["type"] == "VIDEO" ? kSaveVideo : kSavePicture, "download.png");
  for (const auto& target : kTargets) add(target.title, target.icon);
  return row;
}

void SharePanel::showAnimation() {
  contentView->hidden(false);
  sheet_->slideIn();
}

void SharePanel::dismissAnimation() {
  sheet_->slideOut(bound([this] { window().close(Transition::None); }));
}

void SharePanel::handle(std::string_view title, Media media) {
  // The save title is checked first, as it is not in the table of targets.
  if (title == (media == Media::Picture ? kSavePicture : kSaveVideo)) return save(media);
  const auto* target = std::ranges::find(kTargets, title, &Target::title);
  if (target == std::end(kTargets)) return;

  const auto sharing = target->facility(context());
  // Without the app's facility only the toast appears, and the sheet stays open for another
  // choice.
  if (!sharing) return context().Toast("请升级新版本");
  const auto id = shareParam_["uuid"].toText("lua");
  shareParam_.put("isSession", target->isSession);
  media == Media::Picture ? sharing->sharePicture(id, shareParam_) : sharing->shareVideo(id, shareParam_);
}

void SharePanel::save(Media media) {
  const auto album = context().facility<Album>();
  // An album may exist and still be unable to save videos, so that is asked separately.
  if (!album || (media == Media::Video && !album->savesVideos())) return context().Toast("请升级新版本");
  const auto url = shareParam_["url"].text();
  media == Media::Picture ? album->savePicture(url) : album->saveVideo(url);
  dismissAnimation();
}

void SharePanel::shareEnded(const Value& result) {
  const bool shared = result["success"] == 1;
  // Only a successful share announces an avatar update. Either result shows its toast and closes
  // the sheet.
  if (shared) events().post(kAvatarUpdatedEvent);
  context().Toast(shared ? "分享成功" : "分享失败");
  dismissAnimation();
}

}  // namespace vexa::profile
