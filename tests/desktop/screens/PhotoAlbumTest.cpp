/*
 * Opens the photo album of a headless app, picks a file from the computer through a dialog that
 * answers at once, and follows the path that the album posts as an event. choose() does the whole
 * round, and the tests examine the stored picture, or the open album if there is none.
 */
#include "../support/DesktopTest.h"
#include "desktop/screens/PictureChooser.h"
#include "desktop/services/Disk.h"
#include "support/inspect/Finger.h"
#include "support/inspect/Inspector.h"

namespace vexa::desktop {
namespace {

struct AnsweredDialog : FileDialog {
  std::string file;
  void askForPicture(std::function<void(const std::string&)> chosen) override { chosen(file); }
};

class OwnFile : public DesktopTest {
 protected:
  // The path that the chooser hands on for this file; empty for none.
  std::string choose(const std::string& file) {
    auto& phone = app.phone();
    phone.facilities.offer(std::make_shared<AnsweredDialog>())->file = file;
    phone.navigator.open(Goto{"goto_select_photo"}.toString(), Transition::None);
    app.finishWork();

    std::string path;
    phone.events.onPost = [&](auto, const Map& envelope) {
      path = envelope["event_msg"]["cropOriginPath"].text();
    };
    // value() throws when the label is not on the screen, which fails the test here instead of
    // tapping nowhere.
    test::tapAt(phone, test::locate(phone, "从电脑中选择").value().point);
    app.finishWork();
    // The handler refers to the local path, so it must be gone before this function returns.
    phone.events.onPost = {};
    return path;
  }

  // No API listens there.
  test::HeadlessApp app{{.settings = {.apiBaseUrl = "http://127.0.0.1:1"}, .dataFolder = folder / "data"}};
  const std::string file = folder / "mine.png";
};

TEST_F(OwnFile, IsCroppedShrunkAndLaidOnWhiteInTheMediaFolder) {
  // Width to height is kept between 3:4 and 1:1. A picture of 400 by 200 loses width until it is
  // square, and 300 by 900 loses height down to 400. 90 by 100 lies in between and stays; 1800 by
  // 2400 has the right shape and is only scaled down.
  const std::pair<QSize, QSize> cases[] = {{{400, 200}, {200, 200}},
                                           {{300, 900}, {300, 400}},
                                           {{90, 100}, {90, 100}},
                                           {{1800, 2400}, {1200, 1600}}};
  for (const auto& [given, expected] : cases) {
    QImage transparent(given, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    ASSERT_TRUE(transparent.save(file.c_str()));

    const auto path = choose(file);
    ASSERT_TRUE(app.app().files().isMedia(path));
    const QImage stored(QString::fromStdString(path));
    EXPECT_EQ(stored.size(), expected);
    EXPECT_EQ(stored.pixelColor(0, 0), Qt::white);
  }
}

TEST_F(OwnFile, ThatIsNoPictureLeavesTheAlbumOpen) {
  writeFile(file, "text");
  EXPECT_EQ(choose(file), "");
  EXPECT_EQ(app.phone().navigator.top()->name(), "PhotoAlbum");
  EXPECT_FALSE(app.phone().overlays.isLoading());
}

}  // namespace
}  // namespace vexa::desktop
