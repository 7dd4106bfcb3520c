/*
 * Follows a short video view from its bind through playing, stalling, ending and stopping. The
 * state on screen is boiled down to a short string, so each step compares cover, button, mark and
 * texts at once. Playback runs on "slow.mp4", whose stall the cases rely on.
 */
#include "pages/view/feed/FeedTamsaView.h"
#include "support/pages/PageTest.h"

namespace vexa::test {
namespace {

struct ShortVideo : PageTest<> {
  // Declared before the view, since members are built in this order and the view's callbacks write
  // here.
  std::vector<std::string> heard;
  const Ref<FeedTamsaView> view = phone.show<FeedTamsaView>(
      phone.openContext("login"), [this] { heard.push_back("start"); },
      [this] { heard.push_back("finish"); });

  void fill() {
    view->contentView->size(200, 300);
    // 59.6 seconds read as 01:00 and 15000 plays as 1万. The mark has a width of 0 and so stays out
    // of the expected strings.
    view->fillVideo(
        FeedVideo::from(json(R"({"video": {"cover": "cover.jpg", "duration": 59.6}, "playCount": 15000,
                                             "waterMark": {"image": "mark.png", "width": 0, "height": 9}})")));
  }

  // What shows, in short.
  std::string shown() {
    std::string parts = phone.seesImage("cover.jpg") ? "cover" : "video";
    if (phone.seesImage("rounded.png")) parts += " button";
    if (phone.seesImage("mark.png")) parts += " mark";
    for (const auto& text : phone.texts()) parts += " " + text;
    return parts;
  }
};

TEST_F(ShortVideo, ABindShowsWhatTheFlagsAllow) {
  fill();
  EXPECT_EQ(shown(), "cover button 1万播放 01:00");
  // The flags are set before the next bind, which applies them: this one takes away the duration
  // and leaves the plays.
  view->showVideoInfo(false);
  fill();
  EXPECT_EQ(shown(), "cover button 1万播放");
  view->showVideoInfo();
  view->hideIconAndText(true);
  fill();
  EXPECT_EQ(shown(), "cover");
  view->fillVideo(std::nullopt);
  EXPECT_FALSE(phone.seesImage("cover.jpg"));
}

TEST_F(ShortVideo, FollowsThePlayerThroughAStallToTheEndAndBack) {
  view->isForward(true);
  fill();
  view->videoView->source("slow.mp4");
  view->play();
  // The waits add up to 0.1, 0.3, 0.6 and 1.1 seconds. The stall at 0.3 brings back the cover and
  // the texts but no button, and by 1.1 the video has finished.
  for (const auto& [seconds, expected] :
       {std::pair{0.1, "video"}, {0.2, "cover 1万播放 01:00"}, {0.3, "video"}, {0.5, "video"}}) {
    phone.wait(seconds);
    EXPECT_EQ(shown(), expected);
  }
  EXPECT_THAT(heard, ElementsAre("start", "finish"));

  view->play();
  phone.wait(0.3);
  EXPECT_EQ(shown(), "video 1万播放 01:00") << "a video that was ready keeps its picture in a stall";
  view->stop();
  EXPECT_EQ(shown(), "cover button 1万播放 01:00");
}

TEST_F(ShortVideo, IgnoresStallsOnceItHasRepeated) {
  fill();
  view->videoView->source("slow.mp4")->loops(true);
  view->play();
  // One round is over within 1.1 seconds, as the case above shows, so at 1.3 the video has started
  // again.
  phone.wait(1.3);
  EXPECT_EQ(shown(), "video");
}

}  // namespace
}  // namespace vexa::test
