/*
 * Keeps one content per tab on a shared stage and shows one of them at a time, with the tab bar on
 * top. Taps arrive in tapped(), which decides between opening the sheet, changing tabs and
 * announcing a repeated tap. Each change of tab goes through select(), which starts a content on
 * first use and keeps the stage, the bar and the window's embedded page in agreement.
 */
#include "desktop/screens/MainFrame.h"

#include "desktop/screens/DiscoverTab.h"

namespace vexa::desktop {
namespace {

constexpr auto kPublishSheet = "publish/PublishTabPage.lua?gotoType=1";
constexpr auto kNoticesPage = "notify/NotifyInteractivePage.lua";
constexpr auto kProfilePage = "Profile/index.lua";
constexpr auto kMeTabTappedAgain = "SINGLE_CLICK_ME_TAB";

}  // namespace

void MainFrame::build() {
  const auto tap = [this](Tab tab) { return bound([this, tab] { tapped(tab); }); };
  const std::vector<TabBar::Item> items{
      {"发现", "host_tab_discover", tap(kDiscover)},
      {"发布", "host_tab_publish", tap(kPublish)},
      {"消息", "host_tab_notices", tap(kNotices)},
      {"我的", "host_tab_me", tap(kMe)},
  };
  stage_ = window_.ui().view()->fillParent()->bgColor(theme::kGround);
  bar_ = std::make_shared<TabBar>(window_.ui(), items, window_.phone().device.homeIndicatorHeight);
  // The bar is added after the stage so that it lies over the profile, which reaches down behind
  // it.
  window_.view()->addViews({stage_, bar_});
  // Not tapped(): `selected_` already holds kDiscover, so that would take this for a repeated tap
  // and build nothing.
  select(kDiscover);
}

void MainFrame::tapped(Tab tab) {
  auto& phone = window_.phone();
  // The sheet is a window of its own, so this tab never becomes the selected one and its slot in
  // `contents_` stays empty.
  if (tab == kPublish) {
    window_.open(phone.navigator.gotoPage(kPublishSheet), Transition::None);
  } else if (tab != selected_) {
    select(tab);
  } else if (tab == kMe) {
    phone.events.announce(kMeTabTappedAgain);
  }
}

void MainFrame::select(Tab tab) {
  // A reference into the array, so the assignment below stores the content for later visits.
  auto& content = contents_[tab];
  if (!content.view) {
    content = start(tab);
    stage_->addView(content.view);
  }
  for (const auto& other : contents_) {
    if (other.view) other.view->hidden(other.view != content.view);
  }
  selected_ = tab;
  bar_->select(tab);
  window_.showEmbedded(content.page);
}

MainFrame::Content MainFrame::start(Tab tab) {
  // The profile leaves room for the bar at the end of its list; the others end above the bar.
  if (tab == kMe) return embed(kProfilePage, {{"source", "main"}});
  auto content = tab == kNotices ? embed(kNoticesPage, {}) : Content{discoverTab(window_)};
  content.view->marginBottom(barHeight());
  return content;
}

MainFrame::Content MainFrame::embed(std::string_view page, const Map& parameters) {
  const auto embedded = window_.embed(window_.phone().navigator.gotoPage(page, parameters),
                                      bound([this] { select(kDiscover); }));
  if (embedded) return {embedded->view(), embedded};
  // Only the view is set here. The null page makes select() treat this like a content that the
  // host draws itself.
  return {remark(window_.ui(), "页面暂时无法打开")->gravity(Gravity::Center)};
}

double MainFrame::barHeight() const {
  return TabBar::kHeight + window_.phone().device.homeIndicatorHeight;
}

}  // namespace vexa::desktop
