/*
 * Two ways to pick a picture that end alike: the album offers all samples in a grid or a file, the
 * camera one sample at a time behind a shutter. Both pass the pick to a PictureChooser, which
 * crops it to the shape set in the constructor and calls handOn() with the finished path. handOn()
 * then ends the window, so a picker delivers one picture.
 */
#include "desktop/screens/PhotoPickers.h"

namespace vexa::desktop {
namespace {

using namespace theme;

constexpr auto kSamples = "photo";
constexpr double kUpright = 3.0 / 4;
constexpr double kShutterSize = 72;
constexpr Color kCameraGround = Color::grey(0);

void handOn(Window& window, const std::string& path) {
  const Map paths{{"cropOriginPath", path}, {"cropSourcePath", path}};
  if (const auto next = Goto::parse(window.extras()["goto"].text())) {
    next->parameters.putAll(paths);
    return window.openAndCloseSelf(next->toString());
  }
  // Closes before announcing, so that a listener which opens something does so after the picker
  // was told to go.
  window.close();
  window.phone().events.announce("event_media_confirm", paths);
}

Ref<PictureChooser> chooserFor(Window& window, PictureImport::Shape shape) {
  // bind_front stores its arguments by value; std::ref makes it keep a reference to the window
  // instead. The path is the argument left open.
  return std::make_shared<PictureChooser>(window, shape, std::bind_front(handOn, std::ref(window)));
}

Ref<Label> cameraButton(const Ui& ui, std::string_view text) {
  return ui.label(text)->font(kRegular, 16)->textColor(kCard)->padding(Insets::xy(30, 16));
}

}  // namespace

// Any shape from 3:4 to a square is kept. A photo of 900 by 1000 (0.9) stays whole, one of 1200 by
// 2000 (0.6) is cropped to 1200 by 1600, and one of 1600 by 900 to 900 by 900.
PhotoAlbum::PhotoAlbum(Window& window) : window_(window), chooser_(chooserFor(window, {kUpright, 1})) {}

void PhotoAlbum::build() {
  const auto& ui = window_.ui();
  const auto samples = scrollingColumn(
      ui, {chooser_->sampleGrid(kSamples), remark(ui, "选择一张照片")->margin(Insets::xy(0, 18))});
  titledBody(window_, "相册")->addViews({samples, chooser_->ownFileButton()});
}

PhotoCamera::PhotoCamera(Window& window)
    : window_(window), chooser_(chooserFor(window, {kUpright, kUpright})) {}

void PhotoCamera::build() {
  const auto& ui = window_.ui();
  const auto& device = window_.phone().device;
  // The height follows from the width: a screen 360 wide gives 360 / 0.75 = 480.
  viewfinder_ = ui.image()
                    ->size(kMatch, device.screenWidth / kUpright)
                    ->contentMode(ContentMode::AspectFill)
                    ->cornerRadius(kCardRadius);
  window_.setStatusBarStyle(StatusBarStyle::Light);
  window_.addView(ui.column()
                      ->fillParent()
                      ->bgColor(kCameraGround)
                      ->padding({.top = device.statusBarHeight + device.navBarHeight,
                                 .bottom = device.homeIndicatorHeight})
                      ->addViews({viewfinder_, controls()}));
  // Needs the viewfinder to exist. `scene_` is still 0, so this shows sample 1.
  nextScene();
}

Ref<View> PhotoCamera::controls() {
  const auto& ui = window_.ui();
  const auto shutter = ui.image("host_shutter")->size(kShutterSize, kShutterSize)->gravity(Gravity::Center);
  return ui.view()->width(kMatch)->weight(1)->addViews({
      cameraButton(ui, "取消")->gravity(Gravity::CenterY)->onClick(closing(window_)),
      shutter->onClick(bound([this] { chooser_->take(viewfinder_->image()); })),
      cameraButton(ui, "换个场景")->gravity(Gravity::Right | Gravity::CenterY)->onClick(bound([this] {
        nextScene();
      })),
  });
}

void PhotoCamera::nextScene() {
  // Stays within 1 to 12, as the samples are numbered: 0 gives 1, 11 gives 12, and 12 goes back to
  // 1.
  scene_ = scene_ % PictureChooser::kSampleCount + 1;
  viewfinder_->image(chooser_->sampleAddress(kSamples, scene_));
}

}  // namespace vexa::desktop
