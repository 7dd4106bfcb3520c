#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::profile {

// The recording page's pictures.
struct PCC_Avatar {
  static constexpr auto bg_url = "bg_avatar_record.svga";
  static constexpr auto bg_btn_light = "ic_record_bg_white.png";
  static constexpr auto bg_btn_grey = "ic_record_bg_grey.png";
};

// The lower part of the recording page: the pad to hold, and two lines that say what is going on.
class RecordArea : public BaseView {
 public:
  // Plays while recording. It reaches beyond the area, so the page places it behind everything.
  Ref<VectorPlayer> ripples;

  void autoInit(std::function<void(TouchPhase)> onTouch);

  void showIdle(int64_t leftTimes);
  // Counts down from the longest clip's length, and stays at 0:00.
  void showRecording();

 private:
  void showRemaining();

  Ref<ImageView> pad_;
  Ref<Label> stateLabel_;
  Ref<Label> subLabel_;
  Timer countdown_;
  int counter_ = 0;
};

}  // namespace vexa::profile
