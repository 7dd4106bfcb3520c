/*
 * Runs two flows side by side: a paged list of notices and a tip about notifications that are off.
 * Refreshing and loading more both go through requestNotifyData, whose answers fill notifyList_,
 * and the list's adapter reads its rows straight from there. The tip first depends on whether the
 * phone allows pushing, kept in pushEnable_, and only then on the settings the server returns.
 * Change events and the page's reappearing run the tip's checks again without touching the list.
 */
#include "pages/notify/NotifyInteractivePage.h"

#include "host/navigation/Phone.h"
#include "host/services/PushPermission.h"
#include "pages/model/NotificationSetting.h"
#include "pages/notify/NoticeCells.h"
#include "pages/widget/NavWidget.h"

namespace vexa::notify {
namespace {

constexpr int kPageSize = 40;

struct Tip {
  std::string_view key;
  std::string_view title;
  std::string_view subtitle;
};

// The order is the priority: the search for a setting that is off stops at the first match, so
// moving a row changes which tip wins.
constexpr Tip OptionMap[] = {
    {NotificationSetting::kSystem, "开启消息通知", "不错过膨友的互动"},
    {NotificationSetting::kFeedLike, "开启点赞通知", "第一时间收到膨友赞美"},
    {NotificationSetting::kFeedComment, "开启评论通知", "第一时间收到膨友互动"},
    {NotificationSetting::kFollow, "开启关注通知", "第一时间收到膨友的关注"},
};

}  // namespace

void NotifyInteractivePage::autoInit() {
  BaseEntryFile::autoInit();
  const auto nav = make<NavWidget>("互动消息");
  nav->other->text("设置")->hidden(true);
  notiTips_ = make<NotificationTip>(bound([this] { tipTapped(); }));
  emptyView_ = make<EmptyView>();
  // Loading more stays off until a first answer arrives. The padding takes 20 off the status bar's
  // height but never goes below 0: a height of 44 gives 24, and 20 or less gives 0.
  listView_ = ui().list()
                  ->fillParent()
                  ->padding({0, kCardGap, std::max(context().kStatusBarHeight - 20, 0.0), kCardGap})
                  ->loadEnabled(false)
                  ->onRefresh(bound([this] { requestNotifyData(true); }))
                  ->onLoadMore(bound([this] { requestNotifyData(false); }));
  // Needs listView_, so it has to follow the list's creation and precede the first refresh.
  createAdapter();
  contentView = ui().column()
                    ->fillParent()
                    ->bgColor(PAGE_COLOR)
                    ->addViews({
                        nav,
                        notiTips_,
                        ui().view()->width(kMatch)->weight(1)->addViews({listView_, emptyView_}),
                    });
  listView_->startRefreshing();

  events().addListener(NotificationSetting::kChanged,
                       bound([this](const Value&) { requestNotificationInfo(); }));
  // iOS reports a changed permission through this event; on Android viewAppear reads it anew each
  // time.
  if (context().IS_IOS) {
    events().addListener(PushPermission::kChanged,
                         bound([this](const Value&) { refreshSystemNotiStatus(); }));
  }
  checkNotiPrivacy();
}

void NotifyInteractivePage::viewAppear() {
  if (context().IS_ANDROID) refreshSystemNotiStatus();
}

// The notices.

template <typename... Cells>
void NotifyInteractivePage::addCellKinds() {
  (listView_->cell<Cells>(
       Cells::kPath, bound([this] { return make<Cells>(); }),
       bound([this](Cells& cell, IndexPath at) { cell.bindData(notifyList_.rows[at.row]); })),
   ...);
}

void NotifyInteractivePage::createAdapter() {
  // The reuse id of a row is the path NotifyCellMapper gives for its type. It has to equal the
  // kPath of a cell class registered below, so a new kind of cell needs an entry in both places.
  listView_->rowCount(bound([this](size_t) { return notifyList_.rows.size(); }))
      ->reuseId(bound(
          [this](IndexPath at) { return std::string(NotifyCellMapper(notifyList_.rows[at.row].type)); }));
  addCellKinds<FollowCell, LikeCell, CommentCell, HistoryCell, EmptyCell>();
}

void NotifyInteractivePage::requestNotifyData(bool isReset) {
  // With generation_ at 1, a request to load more carries 1; a refresh then raises it to 2, and
  // the late answer no longer matches, so its rows can't land in the new list.
  if (isReset) ++generation_;
  const auto answered = [this, isReset, generation = generation_](const Answer& answer) {
    if (generation != generation_) return;
    listView_->loadEnabled(true);
    if (answer.hasData()) {
      // The old rows go only once new data is here, so a failed refresh leaves them in place.
      if (isReset) notifyList_ = {};
      notifyList_.append(answer.data());
      // An answer without "remain" counts as having more to load.
      notifyList_.remain |= answer.data()["remain"].isAbsent();
      notifyList_.showIn(*listView_);
    } else {
      notifyList_.failIn(*listView_);
    }
    if (isReset) resetError(answer.hasData());
  };
  http().post(context().extensionUrl("/vexa/notify/interactive/list"),
              {{"start", isReset ? 0 : notifyList_.start}, {"count", kPageSize}}, bound(answered));
}

// Only refreshes end here. The message is set for either outcome but shows only when there are no
// rows, so a failed refresh over existing rows leaves them uncovered.
void NotifyInteractivePage::resetError(bool succeeded) {
  emptyView_->bindData(succeeded ? EmptyView::kNoNotices : "网络异常，请稍后重试~");
  emptyView_->gone(!notifyList_.rows.empty());
}

// The tip.

void NotifyInteractivePage::refreshSystemNotiStatus() {
  // pushEnable_ has to be set before the request, because the answer's handler reads it, and so
  // does a tap on the tip.
  pushEnable_ = PushPermission::allowedOn(context().phone.facilities);
  pushEnable_ ? requestNotificationInfo() : showTip(NotificationSetting::kSystem);
}

void NotifyInteractivePage::requestNotificationInfo() {
  http().post(context().extensionUrl(NotificationSetting::kListPath), {}, bound([this](const Answer& answer) {
                // While pushing is not allowed, the tip goes on saying that.
                if (!answer.hasData() || !pushEnable_) return;
                // If likes are on while comments and follows are both 0, the tip for comments is
                // shown.
                const auto off = std::ranges::find_if(
                    OptionMap, [&](const Tip& tip) { return answer.data()[tip.key] == 0; });
                showTip(off == std::end(OptionMap) ? "" : off->key);
              }));
}

void NotifyInteractivePage::showTip(std::string_view key) {
  // A key that matches no row hides the card and leaves its titles as they were.
  const auto tip = std::ranges::find(OptionMap, key, &Tip::key);
  notiTips_->contentView->gone(tip == std::end(OptionMap));
  if (tip != std::end(OptionMap)) notiTips_->setTitles(tip->title, tip->subtitle);
}

// Once pushing is allowed, the tip can only be about a single setting, which is changed on the
// app's own page; before that, the way leads to the system's settings.
void NotifyInteractivePage::tipTapped() {
  pushEnable_ ? gotoNotificationPage() : PushPermission::openSettingsOn(context().phone.facilities);
}

void NotifyInteractivePage::gotoNotificationPage() {
  context().openPage(toolkit().pageAddress("setting", "NotificationPage.lua", TestHost::InTestOrHotReload));
}

}  // namespace vexa::notify
