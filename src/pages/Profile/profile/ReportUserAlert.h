#pragma once

#include "pages/model/ProfileInfo.h"
#include "pages/view/BottomSheet.h"

namespace vexa::profile {

// The sheet of actions on another user: report, unfollow and block. Making it shows it. What it changes, it
// announces with global events.
class ReportUserAlert : public BottomSheet {
 public:
  // `profileData` is the page's own record; an unfollow changes its relation.
  void autoInit(std::string reportUserId, Ref<ProfileInfo> profileData);

 private:
  Ref<Label> entry(std::string_view text, Action onClick) const;
  double halfHeight(bool offersUnfollow) const;
  bool slides() const;

  Action report();
  Action addBlackList();
  Action unfollow();
  Action removeFromBlackList();
  // Either answer dismisses the sheet.
  void confirm(std::string title, std::string message, void (ReportUserAlert::*confirmed)());
  void sendBlock();
  void sendUnfollow();

  Array blackList() const;
  bool userIdInBlackList(std::string_view userId) const;
  void deleteUserIdToBlackList(std::string_view userId) const;

  std::string reportUserId_;
  Ref<ProfileInfo> profileData_;
};

}  // namespace vexa::profile
