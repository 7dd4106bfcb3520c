/*
 * Saves several addresses through the album of a headless app and checks the toasts that appear
 * and the files left in the album folder. The toasts are compared after finishWork() has let the
 * saves complete.
 */
#include "../support/DesktopTest.h"
#include "host/services/Album.h"

namespace vexa::desktop {
namespace {

using SavingToTheAlbum = DesktopTest;

TEST_F(SavingToTheAlbum, KeepsPicturesAndVideosOnceAndNothingElse) {
  test::HeadlessApp app({.dataFolder = folder});
  std::vector<std::string> toasts;
  app.phone().overlays.onToast = [&](const Overlays::Toast& toast) { toasts.push_back(toast.text); };
  const auto album = app.phone().facilities.find<Album>();
  const auto picture = app.phone().settings.contentHost + "/icons/logo.png";

  // The same picture twice gives two success toasts but one .png in the folder, as the listing at
  // the end shows.
  album->savePicture(picture);
  album->savePicture(picture);
  album->saveVideo("create_head_male_step_2.mp4");
  app.finishWork();
  // Taking the toasts out here leaves the list empty, so the three failures below are counted
  // alone.
  EXPECT_EQ(std::exchange(toasts, {}), std::vector<std::string>(3, "已保存到相册"));

  album->saveVideo(picture);
  album->savePicture(app.phone().settings.contentHost + "/web/help.html");
  album->savePicture("/etc/passwd");
  app.finishWork();
  EXPECT_EQ(toasts, std::vector<std::string>(3, "保存失败"));

  std::vector<std::string> extensions;
  for (const auto& file : std::filesystem::directory_iterator(folder / "album"))
    extensions.push_back(file.path().extension());
  EXPECT_THAT(extensions, testing::UnorderedElementsAre(".png", ".mp4"));
}

}  // namespace
}  // namespace vexa::desktop
