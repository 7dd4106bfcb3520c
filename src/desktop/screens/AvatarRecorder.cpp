/*
 * Runs a chain of steps that starts when the picture chooser reports a path. The file is uploaded,
 * the name in the answer goes into a job request, and the job's ids are packed as JSON for the
 * next page. Both requests end in orToast(), which either calls the next step or shows a toast and
 * leaves this screen open for another try. The skip button joins the chain at its last step, with
 * an empty result.
 */
#include "desktop/screens/AvatarRecorder.h"

#include "host/value/Json.h"

namespace vexa::desktop {
namespace {

using namespace theme;

constexpr auto kTitle = "拍摄头像";
// A still picture has the one expression.
constexpr int kExpressionType = 1;

}  // namespace

void AvatarRecorder::build() {
  const Ui& ui = window_.ui();
  chooser_ = std::make_shared<PictureChooser>(window_, PictureImport::Shape(),
                                              bound([this](const std::string& path) { upload(path); }));
  const auto content =
      scrollingColumn(ui, {
                              ui.label("选一张正脸照片")
                                  ->font(kStrong, 22)
                                  ->textColor(kInk)
                                  ->gravity(Gravity::CenterX)
                                  ->marginTop(16),
                              remark(ui, "我们会用它为你生成专属的AI头像")->margin({4, 0, 16, 0}),
                              chooser_->sampleGrid("portrait"),
                          });

  // With neither parameter given, the user can go back but cannot skip.
  const auto body =
      allows("canBack", true) ? titledBody(window_, kTitle) : titledBodyWithoutBack(window_, kTitle);
  body->addViews({content, chooser_->ownFileButton(), skipButton()->gone(!allows("canJump", false))});
}

bool AvatarRecorder::allows(std::string_view key, bool fallback) const {
  const Value& given = window_.extras()[key];
  // The inner part settles the default for flag(): a value that reads as a number counts as true
  // unless it is 0, and any other gives the fallback, where true becomes 1 and passes the test.
  return given.flag(given.toNumber().value_or(fallback) != 0);
}

Ref<View> AvatarRecorder::skipButton() {
  return remark(window_.ui(), "跳过")->fontSize(15)->height(48)->onClick(bound([this] { goOn({}); }));
}

void AvatarRecorder::upload(const std::string& path) {
  window_.showLoading();
  const auto uploaded = orToast([this](const Value& data) { createJob(data["filename"]); });
  http_.upload("/vexa/upload/avatarImage", {}, {{"file", path}},
               bound([this, path, uploaded](const HttpOutcome& outcome) {
                 // Removed before the outcome is looked at, so a failed upload leaves no copy
                 // behind either.
                 window_.phone().services.files.remove(path);
                 uploaded(outcome);
               }));
}

void AvatarRecorder::createJob(const Value& picture) {
  // orToast() has just hidden the indicator that upload() showed, so the second request needs its
  // own.
  window_.showLoading();
  const Value scene = window_.extras()["scene"];
  http_.post("/vexa/shell/create", Map{{"guid", picture}, {"scene", scene}},
             orToast([this, scene](const Value& job) {
               goOn(toJson(Map{{"orgGuid", job["orgGuid"]},
                               {"scene", scene},
                               {"expressionType", kExpressionType},
                               {"resultGuid", job["resultGuid"]}}));
             }));
}

HttpCompletion AvatarRecorder::orToast(std::function<void(const Value&)> next) {
  return bound([this, next](const HttpOutcome& outcome) {
    // Must come before `next`, which may show the indicator again for a further request, as
    // createJob() does.
    window_.hideLoading();
    if (outcome.success) return next(outcome.answer["data"]);
    window_.phone().overlays.toast({outcome.error["errmsg"].text("上传失败")});
  });
}

void AvatarRecorder::goOn(const Value& result) {
  const auto target = Goto::parse(window_.extras()["goto"].text());
  // Without a page to go to, the result is dropped.
  if (!target) return window_.close();
  target->parameters.put("result", result);
  window_.open(target->toString());
}

}  // namespace vexa::desktop
