#pragma once

#include "host/ui/VideoView.h"
#include "pages/util/BaseClass.h"

namespace vexa {

struct FeedVideo {
  struct WaterMark {
    std::string image;
    Size size;
  };

  std::string cover;
  // In seconds.
  std::optional<double> duration;
  std::optional<Color> video_color;
  WaterMark waterMark;
  std::optional<double> playCount;

  static FeedVideo from(const Value& record);
};

// A short video in a feed item: a cover until it plays, the play count, the duration and a play button. The
// owner sizes `contentView`, and gives `videoView` its source.
class FeedTamsaView : public BaseView {
 public:
  Ref<VideoView> videoView;
  // Lies over everything, for the owner's handler.
  Ref<View> touchView;

  void autoInit(Action playStart = {}, Action playFinish = {});
  // Stops the player. Without a record the view is hidden.
  void fillVideo(const std::optional<FeedVideo>& video);
  void play() { videoView->play(); }
  void pause() { videoView->pause(); }
  void stop() { videoView->stop(); }

  // These take effect at the next bind or display state.
  void showVideoInfo(bool show = true) { showsInfo_ = show; }
  void isForward(bool forwarded = false) { forwarded_ = forwarded; }
  void needHideDurationTime(bool hide) { hidesDuration_ = hide; }
  void hideIconAndText(bool hide) { hidesIconAndText_ = hide; }
  void setShowPlayIcon(bool show) { showsPlayIcon_ = show; }

  void setToPlayState();
  void setToBufferState();
  void setToInitialState();

  std::string setPlayCountStr() const;
  std::string getDurationStr() const;

 private:
  void hear(VideoView::Event event);

  Action playStart_;
  Action playFinish_;
  std::optional<FeedVideo> video_;
  bool showsInfo_ = true;
  bool forwarded_ = false;
  bool hidesDuration_ = false;
  bool hidesIconAndText_ = false;
  bool showsPlayIcon_ = true;
  bool videoReady_ = false;
  bool repeatAnnounced_ = false;

  Ref<ImageView> cover_;
  Ref<View> shade_;
  Ref<Label> playCount_;
  Ref<Label> duration_;
  Ref<View> playButton_;
  Ref<ImageView> waterMark_;
};

}  // namespace vexa
