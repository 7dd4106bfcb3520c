/*
 * Takes in pictures and turns them into styled ones by way of jobs that the client polls.
 * uploadPicture stores a picture and gives its id, createJob records a row with the source and the
 * result's id, and jobResult reads that row when polled. Jobs can be made without a session, for
 * the avatar of a user still registering; their user is then 0.
 */
#include "localapi/api/Sessions.h"
#include "localapi/endpoints/Endpoints.h"

namespace vexa::localapi {
namespace {

constexpr size_t kLargestPictureMegabytes = 10;
constexpr std::string_view kRegistrationScene = "vexa_register_avatar";
constexpr int kSampleAvatars = 10;
constexpr const char* kBackgroundColours[] = {"195, 237, 188", "255, 214, 224", "199, 222, 255",
                                              "255, 232, 179", "221, 208, 255"};

Answer uploadPicture(Call& call) {
  const auto id = call.media.storePicture(std::string(call.file(kLargestPictureMegabytes)));
  require(!id.empty(), Code::BadRequest, "只能上传图片");
  const auto size = call.media.picture(id).size();
  return Map{{"filename", id}, {"width", size.width()}, {"height", size.height()}};
}

Answer options(Call& call) {
  Array colours;
  // Types count from 1, because the size is read before the colour is added.
  for (const auto* colour : kBackgroundColours)
    colours.add(Map{{"type", colours.size() + 1}, {"color", colour}});
  Array samples;
  for (int n = 1; n <= kSampleAvatars; ++n) samples.add(call.links.smallPicture(portraitId(n + 1)));
  return Map{{"colors", colours}, {"samples", samples}};
}

// A user's first try with a very dark picture fails, so that the failure dialog can be met.
Answer createJob(Call& call) {
  require(call.me || call.text("scene") == kRegistrationScene, Code::SignedOut, "登录已失效，请重新登录");
  const auto source = call.text("guid");
  // A source that is itself a styled picture is treated as missing, so results cannot be styled
  // again.
  const auto picture = styleOf(source) ? QImage() : call.media.picture(source);
  require(!picture.isNull(), Code::NotFound, "图片不存在，请重新上传");
  const bool fails =
      isVeryDark(picture) &&
      !call.db.number("SELECT 1 FROM stylings WHERE user = ? AND source = ?", {call.me, source});

  const auto job = randomToken();
  // The id follows from source and style, so it is known at once. A failing job answers with it
  // too, but its row holds no result, which is how jobResult finds out.
  const auto result = styledPicture(source, Style::Comic);
  call.db.run("INSERT INTO stylings (guid, user, source, result) VALUES (?, ?, ?, ?)",
              {job, call.me, source, fails ? Value() : result});
  return Map{{"orgGuid", job}, {"resultGuid", result}};
}

Answer jobResult(Call& call) {
  // Counts the poll and reads the row in one statement. User 0 is let in so that a job made before
  // registration is still found once there is a session.
  const auto job =
      call.db.row("UPDATE stylings SET polls = polls + 1 WHERE guid = ? AND user IN (0, ?) RETURNING *",
                  {call.text("guid"), call.me});
  require(job.has_value(), Code::JobFailed, "图片已失效，请重新上传");
  // The count already includes this poll: at 1 the client is told to wait, at 2 it gets the result
  // or the failure.
  if ((*job)["polls"] == 1) return {Code::NotReady, "正在生成中"};
  const auto& result = (*job)["result"];
  if (result.isAbsent()) return {Code::JobFailed, "画面太暗，请再试一次"};

  return Map{{"orgGuid", (*job)["guid"]},
             {"expressionType", call.whole("expressionType", 1)},
             {"resultGuid", result},
             {"imgUrl", call.links.largePicture(result)},
             {"resultGuidWithBgColor", result},
             {"imgUrlWithBgColor", call.links.largePicture(result)},
             {"autoAddBgColor", "1"}};
}

// A new user's avatar is made before there is a session.
constexpr Endpoint kEndpoints[] = {
    {"/vexa/upload/feedImage", uploadPicture, Endpoint::Access::SignedIn, Endpoint::Work::MediaOnly},
    {"/vexa/upload/avatarImage", uploadPicture, Endpoint::Access::Anyone, Endpoint::Work::MediaOnly},
    {"/vexa/shell/options", options, Endpoint::Access::Anyone},
    {"/vexa/shell/create", createJob, Endpoint::Access::Anyone},
    {"/vexa/shell/result", jobResult, Endpoint::Access::Anyone},
};

}  // namespace

Endpoints stylingEndpoints() {
  return kEndpoints;
}

}  // namespace vexa::localapi
