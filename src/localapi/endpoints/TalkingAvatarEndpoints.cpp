#include "localapi/api/Sessions.h"
#include "localapi/endpoints/Endpoints.h"
#include "localapi/records/Avatars.h"
#include "localapi/records/Users.h"

namespace vexa::localapi {
namespace {

constexpr size_t kLargestRecordingMegabytes = 8;
// A video whose status nobody asks for joins the avatars after this long.
constexpr int64_t kSynthesisSeconds = 15;

Answer videoPage(Call& call) {
  return Map{{"leftTimes", videosLeft(call)}, {"lists", avatarList(call, findUser(call, call.me))}};
}

Answer uploadRecording(Call& call) {
  const auto id = call.media.storeSound(std::string(call.file(kLargestRecordingMegabytes)));
  require(!id.empty(), Code::BadRequest, "只能上传录音");
  return Map{{"filename", id}};
}

// The pixel style shows no face to animate: its synthesis gets no avatar, and fails when asked for.
Answer createVideo(Call& call) {
  require(videosLeft(call) > 0, Code::QuotaUsed, "今日次数已用完，明天再来吧");
  const auto picture = findReadyAvatar(call, call.me, call.text("imageGuid"))["picture"].text();
  const auto sound = call.text("audioGuid");
  require(call.media.hasSound(sound), Code::NotFound, "录音已失效，请重新录制");

  const auto guid = randomToken();
  const bool hasFace = styleOf(picture) != Style::Pixel;
  call.db.run("INSERT INTO syntheses (guid, user, failed, time) VALUES (?, ?, ?, ?)",
              {guid, call.me, !hasFace, call.now});
  if (hasFace) {
    addAvatar(call.db, call.me,
              {guid, kTalkingTitle, picture, talkingClip(picture, sound), kAvatarBeingDrawn,
               call.now + kSynthesisSeconds});
  }
  return Map{{"videoGuid", guid}};
}

Answer noAvatar() {
  return {Code::NoFace, "合成失败，请换一张头像试试"};
}

// Once the avatar's clip has been made, has failed, or waits for another clip.
Answer finishVideo(Call& call, const std::string& guid, Media::ClipState clip) {
  if (clip == Media::ClipState::Busy) return {Code::NotReady, "正在合成中"};
  const auto avatar = call.db.row("SELECT * FROM avatars WHERE user = ? AND guid = ?", {call.me, guid});
  if (!avatar) return noAvatar();
  if (clip == Media::ClipState::Failed) {
    call.db.run("UPDATE syntheses SET failed = 1 WHERE guid = ?", {guid});
    call.db.run("DELETE FROM avatars WHERE guid = ? AND guid NOT IN (SELECT avatar FROM users)", {guid});
    return {Code::JobFailed, "合成失败，请重新录制"};
  }
  call.db.run("UPDATE avatars SET ready_at = 0 WHERE user = ? AND guid = ?", {call.me, guid});
  return Map{{"videoGuid", guid},
             {"videoUrl", call.links.clip((*avatar)["clip"])},
             {"videoCover", call.links.largePicture((*avatar)["picture"])}};
}

// A failed synthesis costs none of the day's videos.
Answer videoStatus(Call& call) {
  const auto guid = call.text("videoGuid");
  const auto polls = call.db.number(
      "UPDATE syntheses SET polls = polls + 1 WHERE guid = ? AND user = ? RETURNING polls", {guid, call.me});
  require(polls > 0, Code::JobFailed, "合成任务不存在");
  if (polls == 1) return {Code::NotReady, "正在合成中"};

  const auto avatar = call.db.row("SELECT clip FROM avatars WHERE user = ? AND guid = ?", {call.me, guid});
  if (!avatar) return noAvatar();
  // The clip is made beside the other requests; a poll meanwhile is told to wait, and holds no thread.
  call.outside = [&media = call.media, guid, clip = (*avatar)["clip"].text()] {
    return [guid, made = media.prepareClip(clip)](Call& call) { return finishVideo(call, guid, made); };
  };
  return {};
}

constexpr Endpoint kEndpoints[] = {
    {"/vexa/user/profile/avatar/videoPage", videoPage},
    {"/vexa/upload/audio", uploadRecording, Endpoint::Access::SignedIn, Endpoint::Work::MediaOnly},
    {"/vexa/user/profile/avatar/createVideo", createVideo},
    {"/vexa/user/profile/avatar/videoStatus", videoStatus},
};

}  // namespace

Endpoints talkingAvatarEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
