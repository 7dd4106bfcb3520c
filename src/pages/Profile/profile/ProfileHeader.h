#pragma once

#include "pages/Profile/heads/UserHeadsView.h"
#include "pages/Profile/profile/ProfileHandle.h"
#include "pages/model/ProfileInfo.h"

namespace vexa {
class TagsView;
}

namespace vexa::profile {

// One of the own profile's counters: a title and its number.
class TextTag : public BaseView {
 public:
  Ref<Label> titleLabel;
  Ref<Label> numberLabel;

  void autoInit(std::string_view title, Action onClick);
};

// What stands above the posts: the avatar pager, and a panel with the name, the signature, the tags and, on
// the own profile, the relation counters.
class ProfileHeader : public BaseView {
 public:
  // Nominal: it counts the pager as a square, and the tag row whether that shows or not.
  double height = 0;
  double noSignHeight = 0;

  void autoInit(bool isSelf, UserHeadsView::HeadChange headChangeBlock);

  void fillData(Ref<ProfileInfo> data);
  void showTips() { headerView_->showTips(); }

 private:
  Ref<View> nameRow();
  Ref<View> relationList();
  Ref<TextTag> counter(std::string_view title, std::string type);
  void fillAvatars();
  void fillNameRow();
  void fillSign(const std::string& sign);
  void follow();
  void enterRelationList();

  bool isSelf_ = false;
  Ref<ProfileHandle> handle_;
  Ref<ProfileInfo> data_;

  Ref<UserHeadsView> headerView_;
  Ref<LinearLayout> panel_;
  Ref<Label> nameLabel_;
  Ref<ImageView> sexImageV_;
  Ref<Label> ageLabel_;
  Ref<Label> followBtn_;
  Ref<Label> signLabel_;
  Ref<TagsView> tags_;
  Ref<TextTag> fans_;
  Ref<TextTag> follow_;
  Ref<TextTag> friends_;
};

}  // namespace vexa::profile
