#pragma once

#include "pages/Profile/BaseHandle.h"

namespace vexa::profile {

// Whose profile the page shows, and the requests about that user.
class ProfileHandle : public BaseHandle {
 public:
  // The opening parameter, else the signed-in user.
  std::string remoteId() const;
  // An empty id stands for `remoteId`.
  bool isSelf(std::string_view userId = {}) const;
  bool isMainTab() const { return param("source") == "main"; }

  // When there is no such user, the page closes and `complete` does not run.
  void getProfileInfo(Completion complete) const;
  void getProfileFeedList(std::string_view untilTime, int64_t index, int count, Completion complete) const;
  // `followed` runs on success only, before the other pages hear of it.
  void follow(const std::string& userId, Completion followed) const;
};

}  // namespace vexa::profile
