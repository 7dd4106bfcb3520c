/*
 * Connects the composer's view, its presenter and the events from other pages. The paths from the
 * page's parameters go two ways: the cover to the view for display, the original to the presenter
 * for upload. Later events can replace the photo, set the place or start the upload again, while
 * failures come back through the publish listener and open a dialog.
 */
#include "pages/publish/PublishConfirmPage.h"

#include "pages/model/Reading.h"
#include "pages/publish/PublishConstant.h"
#include "pages/util/LocationUtils.h"

namespace vexa::publish {

void PublishConfirmPage::autoInit() {
  originPath_ = param("cropOriginPath").text();
  path_ = param("cropSourcePath").text();
  source_ = readWhole(param("source")).value_or(0);

  mainView_ = make<PublishConfirmMainView>();
  // The handlers read presenter_ when they run, not when they are set, so they can be attached
  // before it exists. No upload may start until it does.
  mainView_->nav->other->onClick(bound([this] {
    mainView_->editContent->dismissKeyboard();
    presenter_->doPublish();
  }));
  mainView_->setLocationCancel(bound([this] { presenter_->bindLocation(); }));

  presenter_ = make<PublishConfirmPresenter>(mainView_, param("scene").text("vexa_feed_img"), source_);
  // Has to precede bindData: a path that is no media file makes the upload fail at once, and
  // without the listener that failure would go unreported.
  presenter_->bindPublishListener(bound([this](const std::string& message) { onPublishError(message); }));

  bindData();
  initEvent();
  window().addView(mainView_);
}

void PublishConfirmPage::bindData() {
  mainView_->publishMediaView->appendCover(path_);
  // Only with a permission already given is the position bound from the start; this page doesn't
  // ask for one.
  if (context().phone.services.location.hasPermission()) {
    presenter_->bindLocation(context().load<LocationUtils>().getLocation().addTo(Map()));
  }
  // Goes straight to the presenter, since the view has already run its own bindData in autoInit.
  presenter_->doUpload(originPath_);
}

void PublishConfirmPage::initEvent() {
  events().addListener("event_media_confirm",
                       bound([this](const Value& payload) { onMediaConfirm(payload); }));
  events().addListener(kLocationSelectedEvent, bound([this](const Value& place) {
                         // The chip and the presenter each need the place: one shows its name, the
                         // other sends it with the post.
                         mainView_->onLocation(place.map());
                         presenter_->bindLocation(place.map());
                       }));
  events().addListener(kRetryEvent, bound([this](const Value&) { doUpload(); }));

  // Any source but the album is reported as "shoot".
  const bool fromAlbum = source_ == static_cast<int>(PhotoSource::Album);
  context().analytics.upload("vexa_issue_pv", {{"picture", fromAlbum ? "photo" : "shoot"}});
}

void PublishConfirmPage::onMediaConfirm(const Value& payload) {
  // The two paths are handled apart: a payload with only a cover changes the picture on show, and
  // only a new original starts an upload.
  if (const auto& cover = payload["cropSourcePath"]; cover.isText()) {
    path_ = cover.text();
    mainView_->publishMediaView->appendCover(path_);
  }
  if (const auto& origin = payload["cropOriginPath"]; origin.isText()) {
    originPath_ = origin.text();
    doUpload();
  }
}

void PublishConfirmPage::onPublishError(const std::string& message) {
  context().openPage("PublishHintDialogPage.lua?bid=1003679&gotoType=1", {{"subTitle", message}},
                     Transition::None);
}

void PublishConfirmPage::doUpload() {
  mainView_->bindData();
  presenter_->doUpload(originPath_);
}

}  // namespace vexa::publish
