/*
 * Puts the profile page together and holds the rows of its list. The profile record arrives
 * through setProfileData and the posts through loadFeedListSuccess or loadFeedListFail, in either
 * order, so the tip row waits until both the record and a tip are there. Each row carries its
 * kind, which decides its cell, its height and what a tap does. In the other direction the pager
 * reports its avatar to headChanged, which keeps currentAvatar and the share button in step.
 */
#include "pages/Profile/profile/ProfileMainView.h"

#include "pages/Profile/cell/ProfileFeedCell.h"
#include "pages/Profile/cell/PublishFeedCell.h"
#include "pages/Profile/profile/PCC.h"
#include "pages/Profile/profile/ProfileBottomButton.h"
#include "pages/Profile/profile/ProfileGuides.h"
#include "pages/Profile/profile/ProfileHandle.h"
#include "pages/Profile/profile/ProfileHeader.h"
#include "pages/Profile/profile/ProfileNavBar.h"
#include "pages/view/NoDataCell.h"

namespace vexa::profile {
namespace {

// In the order of `Cell`.
constexpr const char* kReuseIds[] = {"feed_cell", "take_photo", "fake_footer"};
constexpr double kShadeHeight = 150;
constexpr double kLeastTipHeight = 180;

}  // namespace

void ProfileMainView::autoInit(bool isSelf, Action loadMoreBlock, Action shareBlock, Action editBlock) {
  isSelf_ = isSelf;
  loadMoreBlock_ = std::move(loadMoreBlock);
  handle_ = make<ProfileHandle>();
  // editBlock is copied here because the guides need it as well; it is moved only on its last use
  // below.
  navBar_ = make<ProfileNavBar>(std::move(shareBlock), editBlock);
  profileView_ =
      make<ProfileHeader>(isSelf, bound([this](const AvatarItemInfo& item) { headChanged(item); }));
  // The negative side margins cancel the list's side padding, so the header reaches both edges of
  // the screen while the covers keep their gap.
  headerView_ = ui().column()->margin(Insets::xy(-PCC::kGap, 0))->addView(profileView_);
  // Comes after headerView_ is built, because postList hands that view to the list as its header.
  collectionView_ = postList();
  // Stays null on the own profile, and hidden elsewhere until the first record has been filled in.
  if (!isSelf) bottomView_ = chatButton()->hidden(true);

  contentView = ui().view()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({collectionView_, topShade(), navBar_, bottomView_});
  // Made last, as it needs contentView for its stage. On other profiles guides_ stays null and
  // showTipsIfNeed does nothing.
  if (isSelf) guides_ = make<ProfileGuides>(contentView, navBar_, profileView_, std::move(editBlock));
}

Ref<ListView> ProfileMainView::postList() {
  // Only the own profile opened outside the main tab does with the small inset; the main tab and
  // other users' profiles leave the larger room at the bottom.
  const double bottom =
      isSelf_ && !handle_->isMainTab() ? context().kStatusBarHeight : PCC::bottomInset(context());
  // The generic `cell` lets one function fill both kinds of cell.
  const auto fill = bound([this](auto& cell, IndexPath at) { cell.fillData(feedList_[at.row].source); });
  const auto reuseId = [](Cell kind) { return std::string(kReuseIds[static_cast<size_t>(kind)]); };
  return ui()
      .list()
      ->fillParent()
      ->padding({0, PCC::kGap, bottom, PCC::kGap})
      ->columns(PCC::spanCount)
      ->spacing(0, PCC::kGap)
      ->header(headerView_)
      ->rowCount(bound([this](size_t) { return feedList_.size(); }))
      ->reuseId(bound([this, reuseId](IndexPath at) { return reuseId(feedList_[at.row].cellId); }))
      ->rowLength(bound([this](IndexPath at) { return heightOf(feedList_[at.row]); }))
      ->spansColumns(bound([this](IndexPath at) { return feedList_[at.row].cellId == Cell::FakeFooter; }))
      ->cell<ProfileFeedCell>(reuseId(Cell::Feed), bound([this] { return make<ProfileFeedCell>(); }), fill)
      ->cell<PublishFeedCell>(reuseId(Cell::TakePhoto), bound([this] { return make<PublishFeedCell>(); }),
                              fill)
      ->cell<View>(reuseId(Cell::FakeFooter), bound([this] { return ui().view(); }))
      ->onSelect(bound([this](IndexPath at) { select(feedList_[at.row]); }))
      ->onScroll(bound([this](double offset) { navBar_->listScrolled(offset); }))
      ->onLoadMore(loadMoreBlock_);
}

Ref<View> ProfileMainView::topShade() const {
  return ui()
      .view()
      ->size(kMatch, std::floor(kShadeHeight * context().kScreenScale))
      ->gradient(Gradient{white(0, 0.5), white(0, 0)});
}

Ref<View> ProfileMainView::chatButton() {
  return make<ProfileBottomButton>()->contentView->onClick(bound([this] { openChat(); }));
}

void ProfileMainView::setProfileData(Ref<ProfileInfo> data) {
  data_ = std::move(data);
  navBar_->fillData(data_);
  contentView->bgColor(StringRGB(data_->bgColor));
  profileView_->fillData(data_);
  collectionView_->reloadData();
  showTipsIfNeed();
  // A tip that was set before the record came can show only now. It has to follow the header's
  // fillData, because the tip row's height depends on the header's.
  checkShowTips();
  if (bottomView_) bottomView_->hidden(false);
}

void ProfileMainView::headChanged(const AvatarItemInfo& avatar) {
  // Sharing is offered for a finished avatar only; the empty item that the pager reports without
  // avatars is copied like any other.
  navBar_->showShare(avatar.status == AvatarItemInfo::Status::Ready);
  currentAvatar = avatar;
}

void ProfileMainView::openChat() {
  context().analytics.upload("profile_home_chat_chat");
  window().open(LuaWidgets::gotoNativeStringPrm("goto_single_chat", Map{{"targetID", handle_->remoteId()}}));
}

void ProfileMainView::showTipsIfNeed() {
  // Also called each time the page appears, which can be before the record has arrived.
  if (guides_ && data_) guides_->showTipsIfNeed(data_);
}

// The rows.

void ProfileMainView::loadFeedListSuccess(std::vector<FeedInfo> list, bool isRefresh, bool remain) {
  // Counted before the clear, so that a refresh is measured against the list it replaces.
  const size_t rowsBefore = feedList_.size();
  if (isRefresh) feedList_.clear();
  collectionView_->reloadData();
  // Only another user's profile gets this tip. On the own one an empty refresh goes on below and
  // clears any tip.
  if (isRefresh && list.empty() && !isSelf_) {
    collectionView_->loadEnabled(false);
    return setTip(Tip{noPostsText()});
  }

  setTip(std::nullopt);
  for (auto& [theme, source] : list) {
    // Items of any other theme are dropped, so fewer rows than list items can be added.
    if (theme == FeedInfo::kThemePost) feedList_.push_back({Cell::Feed, std::move(source)});
    if (theme == FeedInfo::kThemePrompt) feedList_.push_back({Cell::TakePhoto, std::move(source)});
  }
  // An empty row across both columns that keeps the last posts clear of the bottom. It is added
  // only when nothing remains to load, so no posts follow it.
  if (context().IS_ANDROID && !remain) feedList_.push_back({Cell::FakeFooter});

  // A list that has not grown waits for a scroll, or a server that repeats itself would be asked without end.
  collectionView_->loadEnabled(remain);
  // For example, 20 rows growing to 40 ask for a reset, while a refresh from 20 to 20 counts as
  // not grown.
  feedList_.size() > rowsBefore ? collectionView_->resetLoading() : collectionView_->stopLoading();
}

void ProfileMainView::loadFeedListFail() {
  // With rows on screen a failure leaves them as they are. The tip's tap runs the same action as
  // loading more.
  if (feedList_.empty()) setTip(Tip{"点击重新加载", loadMoreBlock_});
  // Stays off until a later success reports that more remains.
  collectionView_->loadEnabled(false);
}

double ProfileMainView::heightOf(const Row& row) const {
  if (row.cellId == Cell::FakeFooter) return PCC::bottomInset(context());
  if (row.cellId == Cell::TakePhoto) return PublishFeedCell::height(context());
  // The gap under the cover is part of the row's height.
  return ProfileFeedCell::coverHeight(context(), row.source.ratio) + PCC::kGap;
}

void ProfileMainView::select(const Row& row) {
  const auto& source = row.source;
  if (row.cellId == Cell::TakePhoto) {
    // A prompt without an action opens nothing, but the tap is still counted.
    if (!source.action.empty()) window().open(source.action, Transition::None);
    context().analytics.upload("vexa_issue_click_issue", {{"page", "profile"}});
  } else if (source.contentData && !source.contentData->action.empty()) {
    window().open(source.contentData->action, Transition::RightToLeft);
  }
}

// The tip row.

std::string ProfileMainView::noPostsText() const {
  // The sex is unknown until the record arrives, hence the neutral word. The text is fixed when
  // the tip is set and does not change when the record comes later.
  if (!data_) return "Ta还没有发动态";
  return std::string(data_->profile.sex == "F" ? "她" : "他") + "还没有发动态";
}

void ProfileMainView::setTip(std::optional<Tip> tip) {
  tip_ = std::move(tip);
  checkShowTips();
}

void ProfileMainView::checkShowTips() {
  // Reached from both setTip and setProfileData, so whichever comes second shows the tip. Without
  // a tip a row left from before is taken out.
  if (data_ && tip_) return showNoFeedView();
  if (tipRow_) tipRow_->removeFromSuper();
}

void ProfileMainView::showNoFeedView() {
  // Built on first use and then kept, so later tips only change its text and action.
  if (!tipRow_) {
    noDataView_ = make<NoDataCell>("vexa_no_feed.png");
    tipRow_ = ui().view()->width(kMatch)->addView(noDataView_);
  }
  noDataView_->setText(tip_->text);
  // The action is set each time, so the empty one of the no-posts tip replaces a reload action
  // left by a failure.
  headerView_->addView(tipRow_->onClick(tip_->action));
  resetNoDataViewHeight();
}

void ProfileMainView::resetNoDataViewHeight() {
  // What the bar, the header and, for other users, the chat card leave of the screen. If 250 is
  // left the row is 250 high; if 120 is left, or less than nothing under a long signature, it is
  // 180 and the page scrolls.
  const double room = context().kScreenHeight - context().kStatusBarHeight - ProfileNavBar::kRowHeight -
                      profileView_->height - 30 - (isSelf_ ? 0 : ProfileBottomButton::top(context()));
  tipRow_->height(std::max(room, kLeastTipHeight));
}

}  // namespace vexa::profile
