#pragma once

#include "pages/model/FeedInfo.h"
#include "pages/model/ProfileInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa::matchcard {

// The user whom the server has drawn for the viewer.
struct MatchCardInfo {
  ProfileInfo userInfo;
  std::vector<FeedInfo> feedList;
  // The goto string of the user's full profile.
  std::string action;
  bool online = false;

  static MatchCardInfo from(const Value& data);
};

class ProfileHandle : public BaseClass {
 public:
  // Draws a user, passing on the page's "remoteId" and "source". A failure shows no toast.
  void getProfileInfo(HttpRequestManager::Completion done) const;
};

}  // namespace vexa::matchcard
