/*
 * Runs two requests that share one loading indicator: the options, with colours and samples, and
 * the repeated question whether the avatar is ready. While polling_ is set the indicator belongs
 * to the polling, and an answer with the options leaves it alone. A matching result is stored in
 * the public fields, drawn, and ends the polling.
 */
#include "pages/login/biz/avatar/AvatarConfirmPresenter.h"

#include "pages/login/common/SignInFlow.h"
#include "pages/model/ShellResult.h"

namespace vexa::login {
namespace {

constexpr double kPollInterval = 3;
// With three seconds between polls, the wait lasts about 18 seconds at most, plus the time of the
// last answer.
constexpr int kPolls = 6;
constexpr int kStillGenerating = 10001;
// Gives the picture a moment to appear.
constexpr double kIndicatorDelay = 0.1;

}  // namespace

void AvatarConfirmPresenter::autoInit(Ref<AvatarConfirmMainView> mainView) {
  mainView_ = std::move(mainView);
  window().showLoading();
}

void AvatarConfirmPresenter::getList() {
  http().post(context().extensionUrl("/vexa/shell/options"), {{"scene", param("scene").text(kSceneRegister)}},
              bound([this](const Answer& answer) {
                // After a retry from the error view, with the polling over, nothing else would
                // take the indicator away.
                if (!polling_) window().hideLoading();
                if (!answer.success) return mainView_->showErrorView();
                mainView_->bindData(answer.data());
                mainView_->hideErrorView();
              }));
}

void AvatarConfirmPresenter::startPolling(const Map& param) {
  const auto poll = [this, param](bool last) {
    http().post(context().extensionUrl("/vexa/shell/result"), param,
                bound([this, last](const Answer& answer) { polled(answer, last); }), Alerts::Off);
  };
  polling_ = true;
  // Stops an earlier series, so that only one timer polls at a time.
  timer_.cancel();
  timer_ = scope().repeat(kPollInterval, kPolls, bound(poll));
}

void AvatarConfirmPresenter::polled(const Answer& answer, bool last) {
  if (answer.success) {
    takeResult(answer.data());
  } else if (answer.ec() != kStillGenerating) {
    toastMessageOf(context(), answer);
    window().hideLoading();
  }

  // If the sixth answer has just matched, takeResult has already cleared polling_ and no failure
  // is reported. Otherwise the exchange clears it, and the user is told once.
  if (last && std::exchange(polling_, false)) {
    window().hideLoading();
    context().Toast("图片生成失败");
  }
}

void AvatarConfirmPresenter::takeResult(const Value& data) {
  const auto result = ShellResult::from(data);
  // A result for another expression type leaves everything as it was, and the polling goes on.
  if (result.expressionType != mainView_->expressionType) return;

  imageUrl = result.imgUrlWithBgColor;
  imgGuid = result.resultGuidWithBgColor;
  autoAddBgColor = result.autoAddBgColor;
  resultGuid = result.resultGuid;
  mainView_->avatar->image(imageUrl);

  polling_ = false;
  // Drops the polls that remain, for example the last four after a match on the second.
  timer_.cancel();
  scope().delay(kIndicatorDelay, bound([this] { window().hideLoading(); }));
}

}  // namespace vexa::login
