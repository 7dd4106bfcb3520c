#pragma once

#include "pages/model/NotificationSetting.h"
#include "pages/setting/CardsPage.h"
#include "pages/setting/cell/Rows.h"
#include "pages/setting/cell/SwitchCells.h"

namespace vexa::setting {

// Shows whether the system allows pushing, and switches the kinds of notification on the server. While
// pushing is not allowed every switch shows off, and the server's values are left alone.
class NotificationPage : public CardsPage {
 public:
  void autoInit();
  void viewAppear() override;

 private:
  void refreshWithCacheData();
  void refreshNotificationState();
  void showPushState();
  void showSwitches(const NotificationSetting& setting);
  void fetchData();
  void updateData(std::string_view key, bool shown);
  void cacheSetting() const;
  NotificationSetting getCacheSetting() const;

  bool pushAllowed_ = false;
  NotificationSetting setting_;
  Ref<MessageCell> pushRow_;
  std::map<std::string_view, Ref<SwitchCell>> rows_;
};

}  // namespace vexa::setting
