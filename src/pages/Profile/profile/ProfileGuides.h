#pragma once

#include "pages/model/ProfileInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::profile {

class ProfileHeader;
class ProfileNavBar;

// The own profile's one-time guides, in their order: an alert about a new AI avatar; a bubble on unlocking an
// avatar by sharing; a day later the hint at the speak entry; another day later, once the day's videos are
// used up, a bubble on earning more. Their progress is kept in the preferences.
class ProfileGuides : public BaseClass {
 public:
  // The bubbles are put into `stage`.
  void autoInit(Ref<View> stage, Ref<ProfileNavBar> navBar, Ref<ProfileHeader> header, Action editBlock);

  // Shows the next guide that is due, if there is one.
  void showTipsIfNeed(Ref<ProfileInfo> data);

 private:
  bool announceAiAvatar();
  bool suggestSharing();
  void suggestSpeaking(bool sharingWasSuggested);
  bool canShare() const;
  bool isDayGateOpen() const;

  // `shown` runs once the bubble has faded in. Without an anchor nothing shows.
  void showReplyNoteTip(std::string_view text, const Ref<View>& anchor, Action shown);
  Ref<View> createTips(std::string_view text) const;
  void removeTips();

  Ref<View> stage_;
  Ref<ProfileNavBar> navBar_;
  Ref<ProfileHeader> header_;
  Action editBlock_;
  Ref<ProfileInfo> data_;
  // The bubble on screen.
  Ref<View> guideTips_;
  Timer tipsEnd_;
};

}  // namespace vexa::profile
