/*
 * Shared fixture for composer tests: its helpers answer the steps from photo to styled picture in
 * the order the page asks for them. Upload comes first, then creation of the job, then a wait
 * after which the result is asked for; stylised runs the whole chain on an open page.
 */
#pragma once

#include "pages/publish/PublishPages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {

// A phone with two photos in its media folder, and the steps of the pipeline.
class ComposerTest : public PageTest<registerPublishPages> {
 protected:
  static constexpr auto kComposer = "publish/PublishCommitPage.lua";
  static constexpr auto kDialog = "publish/PublishHintDialogPage.lua";
  static constexpr auto kUpload = "/vexa/upload/feedImage";
  static constexpr auto kCreate = "/vexa/shell/create";
  static constexpr auto kResult = "/vexa/shell/result";
  static constexpr auto kSend = "/vexa/feed/publish/send";
  static constexpr auto kPhoto = "/app/media/photo.jpg";
  static constexpr auto kOtherPhoto = "/app/media/other.jpg";
  static constexpr double kPoll = 3;

  ComposerTest() { phone.files.contents = {{kPhoto, "jpeg"}, {kOtherPhoto, "jpeg"}}; }

  void open(const std::string& query = {}) {
    phone.open(kComposer + query, {{"cropOriginPath", kPhoto}, {"cropSourcePath", kPhoto}});
  }
  void uploaded() { phone.api.succeed(kUpload, Map{{"filename", "file"}, {"width", 900}, {"height", 1200}}); }
  void created() { phone.api.succeed(kCreate, Map{{"orgGuid", "job"}}); }
  // Each answer lets the page send the next request, so the order is fixed; the wait of kPoll
  // seconds brings the first request for the result.
  void polling() {
    uploaded();
    created();
    phone.wait(kPoll);
  }
  void resulted() {
    phone.api.succeed(
        kResult,
        Map{{"imgUrl", "https://content.test/styled.jpg"}, {"resultGuid", "styled"}, {"orgGuid", "org"}});
  }
  void stylised() {
    polling();
    resulted();
  }
  // Posts the event of a finished choice directly, without opening the media picker.
  void chooseOtherPhoto() {
    phone.post("event_media_confirm", Map{{"cropOriginPath", kOtherPhoto}, {"cropSourcePath", kOtherPhoto}});
  }
  // The parameters of the post.
  Value publish() {
    phone.tap("发动态");
    return phone.api.last(kSend);
  }
};

}  // namespace vexa::test
