/*
 * Shows the current avatar above the style list and keeps both in step with `groups_`. Data comes
 * in through `loadStyles`, `showStyles` and `bindAvatars`, which reloads the list and sets the
 * preview. A tap in a cell comes back through `onSelectImage`, which moves the selection inside
 * `groups_`, binds again and then posts the save. `autoInit` has to run before the rest, because
 * the other methods use the handler, the preview and the list without a check.
 */
#include "pages/avatar/AvatarMainView.h"

#include "host/services/Album.h"
#include "host/ui/ListView.h"
#include "pages/avatar/AvatarTypeCell.h"
#include "pages/avatar/NavBar.h"
#include "pages/model/OwnAvatars.h"
#include "pages/view/AvatarPreview.h"

namespace vexa::avatar {
namespace {

constexpr double kEdge = 15;
constexpr double kCoverAfterTap = 0.3;
constexpr double kToastSeconds = 1;

}  // namespace

void AvatarMainView::autoInit() {
  handler_ = make<AvatarHandler>();
  preview_ = preview();
  list_ = styleList();
  contentView = ui().column()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({
                        make<NavBar>(bound([this] { reshoot(); })),
                        preview_,
                        list_,
                    });
  // Comes last, since the answer is shown through `preview_` and `list_`.
  loadStyles();
}

Ref<AvatarPreview> AvatarMainView::preview() {
  const auto square = make<AvatarPreview>(bound([this] { changePlay(); }));
  square->contentView->addView(icon("ic_avatar_save.png")
                                   ->size(40, 40)
                                   ->gravity(Gravity::Right | Gravity::Bottom)
                                   ->margin(Insets::all(kEdge))
                                   ->onClick(bound([this] { saveToAlbum(); })));
  if (square->video->canMute()) {
    // Goes through `preview_` and not `square`: a captured `square` would make the view hold a
    // reference to itself.
    square->video->onEvent(bound([this](VideoView::Event event) {
      if (event == VideoView::Event::Started) preview_->setCovered(false);
      if (event == VideoView::Event::Ended) preview_->setCovered(true);
    }));
  }
  return square;
}

Ref<ListView> AvatarMainView::styleList() {
  const auto fill = [this](AvatarTypeCell& cell, IndexPath at) {
    // Rows are looked up in `groups_` when a cell is filled, so the list must be reloaded whenever
    // `groups_` changes.
    cell.fillData(groups_[at.row], bound([this](const AvatarItemInfo& item) { onSelectImage(item); }));
  };
  return ui()
      .list()
      ->fillParent()
      ->margin({30, kEdge, 0, kEdge})
      ->spacing(3)
      ->rowCount(bound([this](size_t) { return groups_.size(); }))
      ->reuseId([](IndexPath) { return kReuseKind; })
      ->cell<AvatarTypeCell>(kReuseKind, bound([this] { return make<AvatarTypeCell>(); }), bound(fill));
}

// Loading.

void AvatarMainView::reloadData() {
  // The flag is cleared as it is read, so one trip to the recorder causes one reload and other
  // appearances cause none.
  if (std::exchange(reloadsOnAppear_, false)) loadStyles();
}

void AvatarMainView::loadStyles() {
  handler_->getAvatars(bound([this](const Answer& answer) {
    // An answer without data leaves the styles and the preview as they are.
    if (answer.hasData()) showStyles(AvatarStylesInfo::from(answer.data()));
  }));
}

void AvatarMainView::showStyles(AvatarStylesInfo info) {
  if (info.changeSexPopup) askForSex();
  groups_ = std::move(info.avatars);
  bindAvatars();
  // Until the first answer this is false, and a tap on re-shoot shows `refusal_`. An empty
  // `reShootToast` keeps the text that was there before.
  mayReshoot_ = info.reShoot;
  if (!info.reShootToast.empty()) refusal_ = info.reShootToast;
  if (!info.showToast.empty()) context().Toast(info.showToast, kToastSeconds);
}

void AvatarMainView::askForSex() {
  // Places count from 1 in the order of the buttons, so 1 gives "M" and 2 gives "F".
  const auto answered = [this](int place) {
    events().post(kAvatarUpdatedEvent);
    handler_->changeSex({{"gender", place == 1 ? "M" : "F"}});
  };
  window().alert({.message = "是否要修改性别", .buttons = {"男", "女"}, .onChoice = bound(answered)});
}

// Choosing.

void AvatarMainView::bindAvatars() {
  list_->reloadData();
  // If several groups have a current avatar, the last one stays in the preview. If none has,
  // `current_` and the preview keep what they had.
  for (const auto& group : groups_) {
    if (const auto item = currentAvatar(group.styleDetail)) setAvatar(*item);
  }
}

void AvatarMainView::setAvatar(const AvatarItemInfo& item) {
  current_ = item;
  // Stops the previous video first; otherwise it could play on behind a still picture.
  preview_->video->stop();
  preview_->still->hidden(item.isVideo());
  preview_->videoGroup->hidden(!item.isVideo());
  (item.isVideo() ? preview_->cover : preview_->still)->image(item.avatarLargeUrl);
  if (!item.isVideo()) return;
  // The cover hides the player while the new video gets ready.
  preview_->setCovered(true);
  preview_->start(item.videoUrl);
  // The answer to a request may come while the window is not visible, and the video must not play
  // then.
  if (!window().isVisible()) preview_->pause();
}

// `chosen` is taken by value because the caller's item lives in a cell's own list, which
// `bindAvatars` may refill.
void AvatarMainView::onSelectImage(AvatarItemInfo chosen) {
  bool matched = false;
  // `|=` does not short-circuit, so `selectAvatar` runs on every group, also after a match. With
  // `||` the later groups would be skipped.
  for (auto& group : groups_) matched |= selectAvatar(group.styleDetail, chosen);
  if (!matched) return;
  bindAvatars();
  postSaveAvatar();
}

// Reads `current_` without a check, so it belongs after `bindAvatars`. The event goes out even if
// the avatar has no guid; only the save is skipped then.
void AvatarMainView::postSaveAvatar() {
  events().post(kAvatarUpdatedEvent, {{"avatarUrl", current_->avatarLargeUrl}});
  if (!current_->avatarGuid.empty())
    handler_->saveAvatar({{"guid", current_->avatarGuid}, {"type", current_->type}});
}

// The preview.

void AvatarMainView::changePlay() {
  if (preview_->video->isPlaying()) return preview_->pause();
  if (!current_ || current_->videoUrl.empty()) return;
  // `resume` returns false when there is nothing to go on with, and the video is then started from
  // its address.
  if (!preview_->resume()) preview_->start(current_->videoUrl);
  preview_->uncoverAfter(kCoverAfterTap);
}

void AvatarMainView::viewDisappear() {
  preview_->pause();
}

void AvatarMainView::saveToAlbum() {
  // Without an album on the host the tap does nothing. Videos also need a host whose album takes
  // them.
  const auto album = context().facility<Album>();
  if (!current_ || !album) return;
  if (!current_->isVideo()) {
    if (!current_->avatarLargeUrl.empty()) album->savePicture(current_->avatarLargeUrl);
  } else if (!current_->videoUrl.empty() && album->savesVideos()) {
    album->saveVideo(current_->videoUrl);
  }
}

// Shooting again.

void AvatarMainView::reshoot() {
  mayReshoot_ ? gotoResetPage() : context().Toast(refusal_, kToastSeconds);
}

void AvatarMainView::gotoResetPage() {
  // Set before the recorder opens, so that `reloadData` finds it when the page appears again.
  reloadsOnAppear_ = true;
  openAvatarRecorder(context());
}

}  // namespace vexa::avatar
