#pragma once

#include "pages/Profile/profile/ProfileHandle.h"
#include "pages/model/ProfileInfo.h"

namespace vexa {
class ErrorView;
}

namespace vexa::profile {

class ProfileMainView;

// The profile of the user under "remoteId", or the own one; "source" is "main" in the Me tab. Events and a
// timer only mark it as stale: it asks the server again when it next appears.
class ProfilePage : public BaseEntryFile {
 public:
  // Null until the first answer. The page's views share it, and change its relation and its likes in place.
  Ref<ProfileInfo> profileData;

  void autoInit();
  void viewAppear() override;

 private:
  void addUserNotify();
  void addNotify();
  void raiseOn(std::initializer_list<const char*> names, bool ProfilePage::*flag);
  void relationChangeHandle(const Value& change);
  void blocked(const Value& block);
  void shareEnded(const Value& result);

  void starTimer();
  void restTimer() { timer_.restart(); }
  void refreshProfile();
  void showProfile(const Value& data);
  void showErrorView();
  void refreshFeed();
  void requestFeed();
  void feedAnswered(const Answer& answer);

  Action shareAvatar();
  Action editAvatar();

  Ref<ProfileHandle> handle_;
  Ref<ProfileMainView> mainView_;
  Ref<ErrorView> errorView_;
  bool isSelf_ = false;

  bool needRefreshProfile_ = false;
  bool needFetchFeed_ = false;
  Timer timer_;

  // The next page of posts.
  int64_t startIndex_ = 0;
  std::string time_;
  bool isLoading_ = false;
  // Tells the answers since the last refresh from earlier ones.
  int feedRound_ = 0;

  // Of the last share started here.
  std::string uuid_;
  std::string shareType_;
};

}  // namespace vexa::profile
