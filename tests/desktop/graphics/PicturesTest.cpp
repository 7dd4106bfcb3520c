/*
 * Loads pictures through the app's graphics and checks their size, their stay in the cache and
 * which addresses are accepted. load() finishes the app's work before it returns, so a null result
 * means that the loading failed. The files come from store(), which writes a plain red bitmap at a
 * given path. One further test follows a looping video while it is hidden and after it shows.
 */
#include "../support/DesktopTest.h"
#include "desktop/graphics/Bitmap.h"
#include "host/ui/VideoView.h"

namespace vexa::desktop {
namespace {

class Pictures : public DesktopTest {
 protected:
  Ref<const Bitmap> load(const std::string& address, Size shown = {}) {
    Ref<const Picture> loaded;
    graphics.loadPicture(address, shown, [&](auto picture) { loaded = picture; });
    app.finishWork();
    // The cast is unchecked: load() is meant for addresses that yield a Bitmap.
    return std::static_pointer_cast<const Bitmap>(loaded);
  }
  static std::string store(const std::string& path, QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path.c_str(), "bmp"));
    return path;
  }

  // No API listens there.
  test::HeadlessApp app{{.settings = {.apiBaseUrl = "http://127.0.0.1:1"}, .dataFolder = folder}};
  DesktopGraphics& graphics = app.app().graphics();
  AppFiles& files = app.app().files();
};

TEST_F(Pictures, AreShrunkToCoverTheirViewAndThenAtHand) {
  const auto path = store(files.newMediaPath(".bmp"), {900, 600});
  const auto picture = load(path, {50, 50});
  ASSERT_NE(picture, nullptr);
  // The view of 50 by 50 is covered at two pixels per unit: 100 pixels high, and 150 wide by the
  // proportions 900 to 600. The size reported for layout is still derived from the original, a
  // third of 900 by 600. A larger view below does not enlarge the pixels.
  EXPECT_EQ(picture->image().size(), QSize(150, 100));
  EXPECT_EQ(picture->size(), (Size{300, 200}));
  EXPECT_EQ(load(path, {2000, 2000})->image().size(), QSize(900, 600));

  Ref<const Picture> again;
  // Without finishWork() in between, the callback must run inside this call, with the same object.
  graphics.loadPicture(path, {50, 50}, [&](auto cached) { again = cached; });
  EXPECT_EQ(again, picture);
}

TEST_F(Pictures, LeaveTheCacheOldestFirstWhenItIsFull) {
  const auto path = store(files.newMediaPath(".bmp"), {2000, 2000});
  // The weak pointer does not keep the picture, so it expires once the cache lets go. 2000 by 2000
  // pixels of 4 bytes are 16,000,000 bytes: four such pictures fit into 64 MiB, the fifth does
  // not.
  const std::weak_ptr first = load(path, {1000, 1000});
  for (double side = 1001; side < 1005; ++side) load(path, {side, side});

  EXPECT_TRUE(first.expired());
  EXPECT_GT(graphics.cachedBytes(), 32 << 20);
  EXPECT_LE(graphics.cachedBytes(), 64 << 20);
}

TEST_F(Pictures, ArePackagedWhateverTheApi) {
  for (const auto* name : {"back_black", "back_black.png", "assets://back_black.png"}) {
    EXPECT_NE(load(name), nullptr) << name;
  }
}

TEST_F(Pictures, ALoopingClipRestsWhileHiddenAndGoesOnWhenItShows) {
  int rounds = 0;
  const auto video = app.phone().screen.ui().video()->fillParent()->source("create_head_male_step_1");
  video->loops(true)->onEvent([&](auto event) { rounds += event == VideoView::Event::Repeated; });
  app.phone().screen.root().addView(video->hidden(true));
  video->play();
  app.wait(20);
  EXPECT_EQ(rounds, 0);

  video->hidden(false);
  app.paint();
  app.wait(20);
  EXPECT_GT(rounds, 0);
}

TEST_F(Pictures, FailOutsideTheAppsOwnFiles) {
  const auto outside = store(folder / "outside.bmp", {4, 4});
  // The file outside is a valid picture, so the addresses leading to it must fail for where they
  // lead.
  for (const auto& address :
       {outside, "file://" + outside, files.rootPath() + "/../outside.bmp", "assets://" + outside,
        std::string("no_such_name"), std::string("http://127.0.0.1:1/a.png")}) {
    EXPECT_EQ(load(address), nullptr) << address;
  }
}

}  // namespace
}  // namespace vexa::desktop
