/*
 * Shows a user's avatars in a pager and tells the owner which one is on display. fillData stores
 * the list and pageChanged follows the swipes; both reload the pager and hand the current avatar
 * to headChangeBlock_. autoInit has to run first, since it makes the pager and the indicator that
 * the other methods use.
 */
#include "pages/Profile/heads/UserHeadsView.h"

#include "host/ui/ListView.h"
#include "pages/Profile/ProfilePage.h"
#include "pages/Profile/UserPreference.h"
#include "pages/Profile/heads/HeadView.h"
#include "pages/view/ScrollIndicator.h"

namespace vexa::profile {
namespace {

using Status = AvatarItemInfo::Status;

constexpr auto kReuseId = "head";

}  // namespace

void UserHeadsView::autoInit(bool isSelf, HeadChange headChangeBlock) {
  isSelf_ = isSelf;
  headChangeBlock_ = std::move(headChangeBlock);
  const auto makePage = [this] {
    return make<HeadView>(isSelf_, bound([this](const AvatarItemInfo& item) { openPhotoBrowser(item); }));
  };
  const auto fillPage = [this](HeadView& page, IndexPath at) {
    // Only the page on display gets true here, so a reload also tells the other pages that they
    // are off display.
    page.fillData(dataSource_[at.row], videoLeftTimes_, at.row == pager_->page());
  };
  pager_ = ui().pager()
               ->fillParent()
               ->rowCount(bound([this](size_t) { return dataSource_.size(); }))
               ->reuseId([](IndexPath) { return kReuseId; })
               ->cell<HeadView>(kReuseId, bound(makePage), bound(fillPage))
               ->onPageChanged(bound([this](size_t page) { pageChanged(page); }));
  indicator_ = make<ScrollIndicator>(context().kScreenWidth - 30);
  indicator_->contentView->marginBottom(32)->hidden(true);
  contentView = ui().view()
                    ->size(context().kScreenWidth, HeadView::height(context()))
                    ->bgColor(WHITE_230)
                    ->addViews({pager_, indicator_});
}

void UserHeadsView::fillData(std::vector<Ref<AvatarItemInfo>> avatars, int64_t videoLeftTimes) {
  // Filtering before storing keeps the pager's rows, the indicator's sections and the indexes into
  // dataSource_ the same.
  std::erase_if(avatars, [](const auto& item) { return item->status == Status::Unknown; });
  dataSource_ = std::move(avatars);
  videoLeftTimes_ = videoLeftTimes;
  headChangeBlock_(dataSource_.empty() ? AvatarItemInfo() : *dataSource_.front());

  pager_->scrollToPage(0, true);
  pager_->reloadData();
  indicator_->resetSection(dataSource_.size(), 1, false);
  indicator_->contentView->hidden(dataSource_.size() <= 1);
}

// The refill silences the page that was left, and starts the video of the one that has come.
void UserHeadsView::pageChanged(size_t page) {
  // With an empty list even page 0 is out of range, and dataSource_[page] must not be read.
  if (page >= dataSource_.size()) return;
  pager_->reloadData();
  // The pager counts from 0 and the indicator from 1, so page 2 becomes position 3.
  indicator_->resetPosition(page + 1, true);
  headChangeBlock_(*dataSource_[page]);
}

void UserHeadsView::showTips() {
  const auto page = std::dynamic_pointer_cast<HeadView>(pager_->cellAt({0, pager_->page()}).object);
  // The marks below are written only if the page did show the hint; otherwise it stays due for a
  // later visit.
  if (!page || !page->showTips()) return;
  kSpeakHintShown.mark(context());
  // The saved time starts the day's wait that ProfileGuides checks before its next guide.
  kLastGuideTime.save(context(), std::to_string(context().now()));
}

void UserHeadsView::openPhotoBrowser(const AvatarItemInfo& tapped) {
  Array pics;
  size_t index = 0;
  for (const auto& item : dataSource_) {
    // Found by address, so the item must be the very object in dataSource_ and not a copy. The
    // index counts only the pictures added so far: with Ready, not ready, Ready and a tap on the
    // third, it is 1, not 2.
    if (item.get() == &tapped) index = pics.size();
    if (item->status == Status::Ready) pics.add(item->avatarLargeUrl);
  }
  const bool isOwn = context().page<ProfilePage>()->profileData->profile.userId == context().session.userId();
  context().openNative("goto_photo_browser", {{"pics", pics}, {"index", index}, {"canSave", isOwn ? 1 : 0}});
}

}  // namespace vexa::profile
