#pragma once

#include "pages/model/FeedInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::feeddetail {

// The author's picture, with a green dot while they are online.
class DetailAvatarView : public BaseView {
 public:
  void autoInit();
  void bindData(const FeedInfo& post);

 private:
  Ref<ImageView> picture_;
  Ref<View> onlineDot_;
};

// The top bar, the status bar's inset included: back, the author, and a chat button on another user's post.
class DetailNavigationBar : public BaseView {
 public:
  double height = 0;

  void autoInit();
  void bindData(Ref<const FeedInfo> post);

 private:
  Ref<View> nameColumn();
  Ref<View> chatButton();
  void gotoUserProfile();
  void gotoChat();
  void leaveFor(const std::string& gotoString, std::string_view recordKey);

  Ref<const FeedInfo> data_;
  Ref<DetailAvatarView> avatar_;
  Ref<Label> name_;
  Ref<ImageView> sex_;
  Ref<Label> description_;
  Ref<View> chat_;
};

}  // namespace vexa::feeddetail
