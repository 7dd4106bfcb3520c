/*
 * Posts follow changes under the signed-in user's id, and stamps request parameters with a version
 * read from page parameters that differ by platform.
 */
#include "pages/Profile/BaseHandle.h"

#include "pages/Profile/ProfileEvents.h"

namespace vexa::profile {

void BaseHandle::relationChangeEvent(std::string_view targetId, bool isFollow) const {
  events().postTo(Locales::LUA, isFollow ? kFollowedEvent : kUnfollowedEvent,
                  {{"from", context().session.userId()}, {"to", targetId}});
}

Map BaseHandle::withVersion(Map parameters) const {
  // iOS sends an empty number, so both keys are present on either platform.
  if (context().IS_IOS) return parameters.put("LuaVersion", param("version")).put("LuaVersionNumber", "");
  return parameters.put("LuaVersion", param("offlineVersionName"))
      .put("LuaVersionNumber", param("offlineVersion"));
}

}  // namespace vexa::profile
