/*
 * Shows the push permission and one switch for each kind of notification. Cached values fill the
 * switches first, then the server's answer replaces them, and each accepted change is cached and
 * announced to listeners. pushAllowed_ gates it all: it is read again when the user may have come
 * back from the system settings, and while it is false the switches show off and taps send
 * nothing.
 */
#include "pages/setting/NotificationPage.h"

#include "host/navigation/Phone.h"
#include "host/services/PushPermission.h"
#include "pages/util/StringUtils.h"

namespace vexa::setting {
namespace {

constexpr char kCacheKey[] = "notification_page_setting_cache_k";
constexpr double kRevertDelay = 0.25;

constexpr struct {
  std::string_view name;
  std::string_view key;
} OptionList[] = {
    {"点赞", NotificationSetting::kFeedLike},
    {"评论", NotificationSetting::kFeedComment},
    {"关注", NotificationSetting::kFollow},
};

}  // namespace

void NotificationPage::autoInit() {
  BaseEntryFile::autoInit();
  pushAllowed_ = PushPermission::allowedOn(context().phone.facilities);
  pushRow_ = make<MessageCell>("接收消息通知", "", false, bound([this] {
                                 if (!pushAllowed_)
                                   PushPermission::openSettingsOn(context().phone.facilities);
                               }));
  const auto switches = cardColumn(ui());
  // The rows must be in rows_ before the cache or the server's answer is shown, because both walk
  // that map. Its keys are views, so they have to point to constants that outlive the page.
  for (const auto& option : OptionList) {
    rows_[option.key] = make<SwitchCell>(
        option.name, bound([this, key = option.key](bool shown) { updateData(key, shown); }));
    switches->addView(rows_[option.key]);
  }
  buildCards("通知设置", context().kStatusBarHeight)->addViews({pushRow_, switches});

  showPushState();
  refreshWithCacheData();
  if (pushAllowed_) fetchData();
  // iOS reports a changed permission by event, whereas on Android viewAppear() checks it each time
  // the page appears.
  if (context().IS_IOS) {
    events().addListener(PushPermission::kChanged,
                         bound([this](const Value&) { refreshNotificationState(); }));
  }
}

void NotificationPage::viewAppear() {
  if (context().IS_ANDROID) refreshNotificationState();
}

void NotificationPage::refreshWithCacheData() {
  showSwitches(getCacheSetting());
}

void NotificationPage::refreshNotificationState() {
  const bool wasAllowed = std::exchange(pushAllowed_, PushPermission::allowedOn(context().phone.facilities));
  // Only a change from forbidden to allowed fetches again; the switches were all off until then
  // and need the server's values back.
  if (pushAllowed_ && !wasAllowed) fetchData();
  showPushState();
  if (!pushAllowed_) showSwitches({});
}

void NotificationPage::showPushState() {
  pushRow_->subTitleLabel->text(pushAllowed_ ? "已开启" : "去开启");
  pushRow_->arrowImgView->gone(pushAllowed_);
}

void NotificationPage::showSwitches(const NotificationSetting& setting) {
  for (const auto& [key, row] : rows_) row->setOpen(pushAllowed_ && setting.isOn(key), false);
}

void NotificationPage::fetchData() {
  http().post(context().extensionUrl(NotificationSetting::kListPath), {}, bound([this](const Answer& answer) {
                if (!answer.hasData()) return;
                setting_ = NotificationSetting::from(answer.data());
                for (const auto& [key, row] : rows_) {
                  // A kind that the answer leaves out keeps the state its switch already shows.
                  if (setting_.switches.contains(key))
                    row->setOpen(pushAllowed_ && setting_.isOn(key), false);
                }
                cacheSetting();
              }));
}

void NotificationPage::updateData(std::string_view key, bool shown) {
  if (!pushAllowed_) return context().Toast("请先开启通知权限");
  // The cell passes the state it showed before the tap. The switch moves to the opposite one at
  // once, ahead of the server's answer.
  const bool wanted = !shown;
  rows_[key]->setOpen(wanted, true);

  const auto answered = [this, key, wanted](const Answer& answer) {
    if (!answer.success) {
      // The switch goes back to its former state after a short wait. The permission is read when
      // the wait ends, so if it was withdrawn meanwhile the switch stays off. setting_ and the
      // cache were not touched.
      scope().delay(kRevertDelay,
                    bound([this, key, wanted] { rows_[key]->setOpen(pushAllowed_ && !wanted, true); }));
      return;
    }
    setting_.set(key, wanted);
    cacheSetting();
    events().post(NotificationSetting::kChanged, setting_.switches);
  };
  http().post(context().extensionUrl("/vexa/user/setting/notify/set"),
              {{"switchKey", key}, {"switchValue", wanted ? 1 : 0}}, bound(answered));
}

void NotificationPage::cacheSetting() const {
  context().preferences.save(kCacheKey, strings::mapToJson(setting_.switches));
}

NotificationSetting NotificationPage::getCacheSetting() const {
  return {strings::jsonToMap(context().preferences.get(kCacheKey))};
}

}  // namespace vexa::setting
