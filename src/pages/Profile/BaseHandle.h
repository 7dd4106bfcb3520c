#pragma once

#include "pages/util/BaseEntryFile.h"

namespace vexa::profile {

// What the request classes of the profile and of the relation lists share. They hold no state.
class BaseHandle : public BaseEntryFile {
 public:
  using Completion = HttpRequestManager::Completion;

  void autoInit() {}

  // Tells every open profile that the signed-in user now follows, or no longer follows, this user.
  void relationChangeEvent(std::string_view targetId, bool isFollow) const;

 protected:
  // Adds "LuaVersion" and "LuaVersionNumber", as the platform names them.
  Map withVersion(Map parameters) const;
};

}  // namespace vexa::profile
