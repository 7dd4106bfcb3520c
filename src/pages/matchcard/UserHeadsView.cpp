/*
 * Shows a user's avatars as pages, with an indicator of the current one. fillData stores the list
 * and reloads the pager, which asks for its row count and cells through callbacks that read
 * dataSource_ and profileGoto_, so both must be set before a reload.
 */
#include "pages/matchcard/UserHeadsView.h"

#include "host/ui/ListView.h"
#include "pages/matchcard/Card.h"
#include "pages/matchcard/HeadView.h"
#include "pages/view/ScrollIndicator.h"

namespace vexa::matchcard {
namespace {

constexpr auto kReuseId = "head";
constexpr double kShareOfScreen = 0.375;

}  // namespace

void UserHeadsView::autoInit() {
  // Whether a page is the current one is worked out only here, at fill time, so a page learns that
  // it has come or gone only through a reload.
  const auto fillPage = [this](HeadView& page, IndexPath at) {
    page.fillData(dataSource_[at.row], profileGoto_, at.row == pager_->page());
  };
  pager_ = ui().pager()
               ->fillParent()
               ->rowCount(bound([this](size_t) { return dataSource_.size(); }))
               ->reuseId([](IndexPath) { return kReuseId; })
               ->cell<HeadView>(kReuseId, bound([this] { return make<HeadView>(); }), bound(fillPage))
               ->onPageChanged(bound([this](size_t page) { pageChanged(page); }));
  indicator_ = make<ScrollIndicator>(contentWidth(context()));
  indicator_->contentView->marginBottom(12)->hidden(true);
  contentView = ui().view()
                    ->size(kMatch, context().kScreenHeight * kShareOfScreen)
                    ->bgColor(WHITE_230)
                    ->addViews({pager_, indicator_, closeControl(context())});
}

// Avatars that are not ready are dropped before anything is counted: three avatars of which one is
// locked give two pages. With one page or none the indicator hides.
void UserHeadsView::fillData(std::vector<AvatarItemInfo> avatars, std::string profileGoto) {
  std::erase_if(avatars, [](const auto& item) { return item.status != AvatarItemInfo::Status::Ready; });
  dataSource_ = std::move(avatars);
  profileGoto_ = std::move(profileGoto);
  pager_->reloadData();
  indicator_->resetSection(dataSource_.size(), 1, false);
  indicator_->contentView->hidden(dataSource_.size() <= 1);
}

// The refill silences the page that was left, and starts the video of the one that has come.
void UserHeadsView::pageChanged(size_t page) {
  // The pager counts pages from 0 and the indicator from 1, so page 2 of the pager is passed to
  // the indicator as 3.
  pager_->reloadData();
  indicator_->resetSection(dataSource_.size(), page + 1, false);
}

}  // namespace vexa::matchcard
