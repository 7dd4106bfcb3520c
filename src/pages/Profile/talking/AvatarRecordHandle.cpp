/*
 * Turns the steps of the talking-avatar flow into POST requests under one common path and hands
 * each answer to the caller's completion. It keeps no state between calls, so a page can make a
 * handle for a single request.
 */
#include "pages/Profile/talking/AvatarRecordHandle.h"

#include "pages/model/Reading.h"

namespace vexa::profile {

VideoPageInfo VideoPageInfo::from(const Value& data) {
  return {.leftTimes = readCount(data["leftTimes"]), .lists = readList<AvatarItemInfo>(data["lists"])};
}

void AvatarRecordHandle::getAvatarInfo(Completion done) const {
  http().post(urlOf("videoPage"), {}, std::move(done));
}

void AvatarRecordHandle::createAvatarVideo(const std::string& audioGuid, const std::string& imageGuid,
                                           const std::string& audioText, Completion done) const {
  http().post(urlOf("createVideo"),
              {{"audioGuid", audioGuid}, {"imageGuid", imageGuid}, {"audioText", audioText}},
              std::move(done));
}

// Alerts are off because an error is a normal answer while the video is still being made, and a
// toast for each poll would pile up on the page.
void AvatarRecordHandle::checkAvatarResult(const std::string& videoGuid, Completion done) const {
  http().post(urlOf("videoStatus"), {{"videoGuid", videoGuid}}, std::move(done), Alerts::Off);
}

// The result page toasts both outcomes itself, so an alert here would be a second message.
void AvatarRecordHandle::saveAvatar(const Map& parameters, Completion done) const {
  http().post(urlOf("change"), parameters, std::move(done), Alerts::Off);
}

std::string AvatarRecordHandle::urlOf(const std::string& endpoint) const {
  return context().extensionUrl("/vexa/user/profile/avatar/" + endpoint);
}

}  // namespace vexa::profile
