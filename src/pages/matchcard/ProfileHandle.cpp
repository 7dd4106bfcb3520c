/*
 * Posts the request that draws a user, and reads the data of an answer into a MatchCardInfo. The
 * two are not joined here: getProfileInfo passes the completion on as it is.
 */
#include "pages/matchcard/ProfileHandle.h"

#include "pages/model/Reading.h"

namespace vexa::matchcard {

MatchCardInfo MatchCardInfo::from(const Value& data) {
  // Only 1, as a number or a text, means online; a missing status reads as an empty optional,
  // which never equals 1.
  return {.userInfo = ProfileInfo::from(data["userInfo"]),
          .feedList = readList<FeedInfo>(data["feedList"]),
          .action = data["action"].text(),
          .online = readWhole(data["onlineStatus"]) == 1};
}

void ProfileHandle::getProfileInfo(HttpRequestManager::Completion done) const {
  http().post(context().extensionUrl("/vexa/nearby/gacha/pull"),
              {{"remoteId", param("remoteId").toText()}, {"source", param("source").toText()}},
              std::move(done), Alerts::Off);
}

}  // namespace vexa::matchcard
