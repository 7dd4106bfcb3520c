/*
 * Takes a photo from upload to published post. The upload returns a file name, with which a
 * stylising job is created; the job is polled until its picture is ready, and only then does
 * photoGuid_ let doPublish through. Each answer on the way to that picture is tied to round_, so a
 * new upload, a failure or a finished job silences whatever is still under way. Failures of these
 * steps all end in fail, which tells the page.
 */
#include "pages/publish/PublishConfirmPresenter.h"

#include "host/value/Json.h"
#include "pages/model/ShellResult.h"
#include "pages/publish/PublishConfirmMainView.h"
#include "pages/publish/PublishConstant.h"
#include "pages/util/FirstPresent.h"

namespace vexa::publish {
namespace {

constexpr char kStylisingFailed[] = "风格化失败，请稍后重试";
constexpr double kPollSeconds = 3;
constexpr int kMostPolls = 100;

// Any other failure of a poll means that the picture is not ready yet.
bool jobHasFailed(const Answer& answer) {
  const auto& code = answer.error["errcode"];
  return code == 10000 || code == 10002;
}

}  // namespace

void PublishConfirmPresenter::autoInit(Ref<PublishConfirmMainView> mainView, std::string scene,
                                       int64_t source) {
  mainView_ = std::move(mainView);
  scene_ = std::move(scene);
  source_ = source;
}

template <typename Callback>
auto PublishConfirmPresenter::unlessCancelled(Callback callback) {
  // Keeps the round at the time of sending. An answer sent for in round 4 is ignored once
  // cancelTimer has moved round_ to 5.
  return bound([this, callback, round = round_](const auto& answer) {
    if (round == round_) callback(answer);
  });
}

void PublishConfirmPresenter::cancelTimer() {
  timer_.cancel();
  // Stopping the timer prevents further polls only; the new round also drops answers to requests
  // already sent.
  ++round_;
}

void PublishConfirmPresenter::fail(const std::string& message) {
  cancelTimer();
  if (publishListener_) publishListener_(message);
}

void PublishConfirmPresenter::doUpload(const std::string& path) {
  // Cleared first, so that doPublish refuses until the new photo is stylised and the previous
  // picture can't be sent in its place.
  photoGuid_.clear();
  cancelTimer();
  if (!context().phone.services.files.isMedia(path)) return fail(ERROR_MSG_NET);

  window()
      .httpClient(context().settings.extensionHost)
      .upload("/vexa/upload/feedImage", {}, {{"fileblock", path}},
              unlessCancelled([this](const HttpOutcome& outcome) { onUploaded(outcome); }));
}

void PublishConfirmPresenter::onUploaded(const HttpOutcome& outcome) {
  window().hideLoading();
  const auto& data = outcome.answer["data"];
  const auto filename = readText(data["filename"]).value_or("");
  if (!outcome.success || filename.empty()) return fail(ERROR_MSG_NET);

  // The size comes from the upload's answer and is kept for the post; a missing value becomes 0.
  width_ = readWhole(data["width"]).value_or(0);
  height_ = readWhole(data["height"]).value_or(0);
  avatarCreate(filename);
}

void PublishConfirmPresenter::avatarCreate(const std::string& filename) {
  http().post(context().extensionUrl("/vexa/shell/create"), {{"guid", filename}, {"scene", scene_}},
              unlessCancelled([this](const Answer& answer) {
                const auto job = readText(answer.data()["orgGuid"]).value_or("");
                if (!answer.success || job.empty()) return fail(kStylisingFailed);
                startPolling(job);
              }));
}

void PublishConfirmPresenter::startPolling(const std::string& jobGuid) {
  if (jobGuid.empty()) return fail(ERROR_MSG_NET);
  // Starts a new round, in which the polls below are sent. Each poll wraps its own callback, so it
  // takes the round in force at its tick.
  cancelTimer();
  const auto poll = [this, jobGuid](bool last) {
    http().post(context().extensionUrl("/vexa/shell/result"), {{"guid", jobGuid}, {"scene", scene_}},
                unlessCancelled([this, last](const Answer& answer) { onPolled(answer, last); }), Alerts::Off);
  };
  // At 3 seconds apart, 100 polls give a job about 300 seconds.
  timer_ = scope().repeat(kPollSeconds, kMostPolls, bound(poll));
}

void PublishConfirmPresenter::onPolled(const Answer& answer, bool lastPoll) {
  if (answer.success) return onStylised(answer.data());
  if (jobHasFailed(answer)) return fail(answer.errmsg().empty() ? ERROR_MSG_NET : answer.errmsg());
  // A poll that isn't ready is normally left to the next one; after the last there is none, so the
  // wait ends as a failure.
  if (lastPoll) fail(kStylisingFailed);
}

void PublishConfirmPresenter::onStylised(const Value& data) {
  const auto result = ShellResult::from(data);
  if (result.resultGuid.empty()) return fail(kStylisingFailed);

  // Other polls may still be open; without this a second result could replace the first, or a late
  // error be reported after success.
  cancelTimer();
  photoGuid_ = result.resultGuid;
  orgGuid_ = result.orgGuid;
  mainView_->publishMediaView->onImageResult(result.imgUrl);
}

void PublishConfirmPresenter::doPublish() {
  // A second tap while the post is being sent does nothing, which prevents a double post.
  if (publishing_) return;
  if (photoGuid_.empty()) return context().Toast("请等待风格化生成完成");

  publishing_ = true;
  // Not tied to the round: the answer has to arrive even if a new upload has begun, or publishing_
  // would stay set and block later attempts.
  http().post(context().extensionUrl("/vexa/feed/publish/send"), postParameters(),
              bound([this](const Answer& answer) { onPublished(answer); }));
}

Map PublishConfirmPresenter::postParameters() const {
  const Map text{{"type", "TEXT"}, {"value", mainView_->getEditContent()}};
  const Map picture{{"type", "PIC"},
                    {"value", photoGuid_},
                    {"ext", Map{{"width", width_}, {"height", height_}, {"orgGuid", orgGuid_}}}};
  // The content travels as JSON text inside the parameters: an array with the text first and the
  // picture second.
  const Map parameters{{"content", toJson(Array{text, picture})}, {"scene", scene_}, {"source", source_}};
  if (!locationInfoInfo_) return parameters;

  const Map& place = *locationInfoInfo_;
  // Without an id or name, as when only the phone's position was bound, "sid" and "sname" go out
  // empty beside the coordinates.
  return parameters.putAll({{"lat", firstPresent({place["lat"], 0})},
                            {"lng", firstPresent({place["lng"], 0})},
                            {"sid", firstPresent({place["id"], ""})},
                            {"sname", firstPresent({place["name"], ""})}});
}

void PublishConfirmPresenter::onPublished(const Answer& answer) {
  // Reset before the check, so that after a failure the user can tap again with the same picture
  // and text.
  publishing_ = false;
  if (!answer.success) return;

  events().postTo("lua|native", "FEED_PUBLISH_SUCCESS",
                  {{"feedId", firstPresent({answer.data()["post"]["postId"], 0})}});
  context().Toast("发布成功");
  cancelTimer();
  window().close();
}

}  // namespace vexa::publish
