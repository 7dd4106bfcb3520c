#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::publish {

class PublishConfirmMainView;

// Turns a photo into a post in four steps: upload, stylise, poll for the stylised picture, publish. The first
// three follow one another by themselves, and end in a picture or in one call of the failure listener.
class PublishConfirmPresenter : public BaseClass {
 public:
  using Listener = std::function<void(const std::string& message)>;

  void autoInit(Ref<PublishConfirmMainView> mainView, std::string scene, int64_t source);

  void bindPublishListener(Listener listener) { publishListener_ = std::move(listener); }
  // {"lat", "lng"} and, for a chosen place, {"id", "name"}. Without one the post carries no position.
  void bindLocation(std::optional<Map> place = {}) { locationInfoInfo_ = std::move(place); }

  // Starts over, and ignores what still comes for an earlier photo. A file outside the media folder fails.
  void doUpload(const std::string& path);
  void avatarCreate(const std::string& filename);
  void startPolling(const std::string& jobGuid);
  // Ends the poll; answers that are on their way no longer count.
  void cancelTimer();

  // Closes the page on success. Does nothing while an earlier call is on its way.
  void doPublish();

 private:
  template <typename Callback>
  auto unlessCancelled(Callback callback);
  void onUploaded(const HttpOutcome& outcome);
  void onPolled(const Answer& answer, bool lastPoll);
  void onStylised(const Value& data);
  void onPublished(const Answer& answer);
  void fail(const std::string& message);
  Map postParameters() const;

  Ref<PublishConfirmMainView> mainView_;
  std::string scene_;
  int64_t source_ = 0;
  Listener publishListener_;
  std::optional<Map> locationInfoInfo_;

  Timer timer_;
  // Counts the cancellations, to tell the answers that are still wanted.
  int round_ = 0;
  int64_t width_ = 0;
  int64_t height_ = 0;
  // Of the stylised picture; `photoGuid_` is empty until it has arrived.
  std::string photoGuid_;
  std::string orgGuid_;
  bool publishing_ = false;
};

}  // namespace vexa::publish
