#pragma once

#include "desktop/screens/PictureChooser.h"

namespace vexa::desktop {

// Stands in for the camera that records a face: a sample portrait or a file takes the recording's place. It
// starts a stylising job in its "scene" and opens its "goto" over itself, adding the job as "result".
// "canJump" lets the user go on without one, and "canBack" lets them leave.
class AvatarRecorder : public Bindable {
 public:
  explicit AvatarRecorder(Window& window) : window_(window) {}
  void build();

 private:
  bool allows(std::string_view key, bool fallback) const;
  Ref<View> skipButton();

  void upload(const std::string& path);
  void createJob(const Value& picture);
  // Hands on the "data" of a request that succeeded, and shows why another did not.
  HttpCompletion orToast(std::function<void(const Value& data)> next);
  void goOn(const Value& result);

  Window& window_;
  HttpClient http_ = window_.httpClient(window_.phone().settings.extensionHost);
  Ref<PictureChooser> chooser_;
};

}  // namespace vexa::desktop
