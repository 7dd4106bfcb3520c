#pragma once

#include "pages/notify/InteractiveNotice.h"
#include "pages/notify/NoticeViews.h"
#include "pages/util/BaseEntryFile.h"
#include "pages/view/PagedRows.h"

namespace vexa::notify {

// What other users did to the signed-in one, under a tip that names the first notification that is off.
class NotifyInteractivePage : public BaseEntryFile {
 public:
  void autoInit();
  void viewAppear() override;

 private:
  void createAdapter();
  template <typename... Cells>
  void addCellKinds();
  void requestNotifyData(bool isReset);
  void resetError(bool succeeded);

  void checkNotiPrivacy() { refreshSystemNotiStatus(); }
  void refreshSystemNotiStatus();
  void requestNotificationInfo();
  // An empty key hides the tip.
  void showTip(std::string_view key);
  void tipTapped();
  void gotoNotificationPage();

  PagedRows<InteractiveNotice> notifyList_;
  // Counts the refreshes; an answer to a request from before one is dropped.
  int generation_ = 0;
  bool pushEnable_ = false;
  Ref<ListView> listView_;
  Ref<EmptyView> emptyView_;
  Ref<NotificationTip> notiTips_;
};

}  // namespace vexa::notify
