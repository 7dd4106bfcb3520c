#pragma once

#include "host/ui/ListView.h"
#include "pages/model/FeedInfo.h"
#include "pages/model/ProfileInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa {
class NoDataCell;
}

namespace vexa::profile {

class ProfileGuides;
class ProfileHandle;
class ProfileHeader;
class ProfileNavBar;

// All that the profile page shows: the posts in two columns under the header, the top bar over them, and on
// another user's profile the chat button.
class ProfileMainView : public BaseView {
 public:
  // The one on display in the pager.
  AvatarItemInfo currentAvatar;

  void autoInit(bool isSelf, Action loadMoreBlock, Action shareBlock, Action editBlock);

  void setProfileData(Ref<ProfileInfo> data);
  // Keeps the posts and the publish prompts, in place of the rows so far or after them.
  void loadFeedListSuccess(std::vector<FeedInfo> list, bool isRefresh, bool remain);
  void loadFeedListFail();
  void viewAppear() { showTipsIfNeed(); }
  void scrollToTop() { collectionView_->scrollTo(0, true); }

 private:
  enum class Cell { Feed, TakePhoto, FakeFooter };
  struct Row {
    Cell cellId;
    FeedInfo::Source source;
  };
  struct Tip {
    std::string text;
    Action action;
  };

  Ref<ListView> postList();
  Ref<View> topShade() const;
  Ref<View> chatButton();
  double heightOf(const Row& row) const;
  void select(const Row& row);
  void headChanged(const AvatarItemInfo& avatar);
  void openChat();

  std::string noPostsText() const;
  void setTip(std::optional<Tip> tip);
  void checkShowTips();
  void showNoFeedView();
  void resetNoDataViewHeight();
  void showTipsIfNeed();

  bool isSelf_ = false;
  Action loadMoreBlock_;
  Ref<ProfileHandle> handle_;
  Ref<ProfileInfo> data_;
  std::vector<Row> feedList_;
  // What stands under the header in place of posts.
  std::optional<Tip> tip_;

  Ref<ProfileNavBar> navBar_;
  Ref<ProfileHeader> profileView_;
  Ref<LinearLayout> headerView_;
  Ref<ListView> collectionView_;
  Ref<View> tipRow_;
  Ref<NoDataCell> noDataView_;
  Ref<View> bottomView_;
  Ref<ProfileGuides> guides_;
};

}  // namespace vexa::profile
