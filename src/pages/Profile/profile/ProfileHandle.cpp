/*
 * Works out whose profile is open and sends the requests about that user. The profile and feed
 * requests take their id from remoteId(), while follow is given one. Answers go to the caller's
 * callback, apart from the cases that are handled here.
 */
#include "pages/Profile/profile/ProfileHandle.h"

#include "host/navigation/Phone.h"
#include "pages/util/LocationUtils.h"

namespace vexa::profile {
namespace {

constexpr int kNoSuchUser = 40124;

}  // namespace

std::string ProfileHandle::remoteId() const {
  const auto given = param("remoteId").toText();
  return given.empty() ? context().session.userId() : given;
}

bool ProfileHandle::isSelf(std::string_view userId) const {
  // Without an opening parameter remoteId() is the session's own id, so the comparison holds.
  return context().session.userId() == (userId.empty() ? remoteId() : std::string(userId));
}

void ProfileHandle::getProfileInfo(Completion complete) const {
  if (remoteId().empty()) context().Toast("参数出错", 1);
  // As texts, like every request that carries the position.
  const auto& location = context().phone.services.location;
  // Without the permission a default position goes out in place of the last known one, and the
  // request is sent either way.
  const auto known = location.hasPermission() ? location.lastKnown() : Location::Position();
  const Position position{numberText(known.lat), numberText(known.lng)};

  http().post(context().extensionUrl("/vexa/user/profile/info"),
              withVersion(position.addTo({{"remoteId", remoteId()}})),
              bound([this, complete](const Answer& answer) {
                // Only this error code ends here. Other failures do reach `complete`, which
                // therefore has to check answer.success.
                if (!answer.success && answer.error["errcode"] == kNoSuchUser) return window().close();
                complete(answer);
              }));
}

void ProfileHandle::getProfileFeedList(std::string_view untilTime, int64_t index, int count,
                                       Completion complete) const {
  // The numbers go as text too: index 20 is sent as "20".
  const Map parameters{{"remoteId", remoteId()},
                       {"index", std::to_string(index)},
                       {"count", std::to_string(count)},
                       {"untilTime", untilTime}};
  http().post(context().extensionUrl("/vexa/feed/myLists"), withVersion(parameters), std::move(complete),
              Alerts::Off);
}

void ProfileHandle::follow(const std::string& userId, Completion followed) const {
  http().post(context().extensionUrl("/vexa/relation/follow"), {{"remoteId", userId}},
              bound([this, userId, followed](const Answer& answer) {
                if (!answer.success) return;
                followed(answer);
                // The callback comes first, so the caller's own state is up to date by the time
                // the event goes out.
                relationChangeEvent(userId, true);
              }));
}

}  // namespace vexa::profile
