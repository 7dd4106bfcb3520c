#include "pages/publish/PublishTabPage.h"

#include <fmt/format.h>

namespace vexa::publish {
namespace {

constexpr double kSheetHeight = 166;
constexpr double kControlHeight = 56;
constexpr double kControlGap = 10;
constexpr double kEdge = 20;
constexpr double kBottomInset = 30;
constexpr double kSlideSeconds = 0.3;

}  // namespace

void PublishTabPage::autoInit() {
  const auto camera = getControlView("拍照", "vexa_publish_tab_img_camera.png");
  camera->onClick(bound([this] { openPicker("goto_shoot_camera", PhotoSource::Camera); }));
  const auto album = getControlView("从相册选择", "vexa_publish_tab_img_select.png")->marginLeft(kControlGap);
  album->onClick(bound([this] { openPicker("goto_select_photo", PhotoSource::Album); }));

  const double homeIndicator = context().homeIndicatorHeight;
  sheet_ = make<BottomSheet>(bound([this] { window().close(Transition::None); }));
  sheet_->panel->height(kSheetHeight + (context().IS_IOS ? homeIndicator : 0))
      ->addViews({
          sheet_->heading("发布动态")->marginTop(26)->weight(1),
          ui().row()
              ->width(kMatch)
              ->margin({0, kEdge, kBottomInset + homeIndicator, kEdge})
              ->addViews({camera, album}),
      });
  window().addView(sheet_);
  sheet_->slideIn(kSlideSeconds);
}

Ref<View> PublishTabPage::getControlView(std::string_view text, std::string_view img) const {
  const auto face = ui().row()
                        ->gravity(Gravity::Center)
                        ->addViews({
                            icon(img)->size(22, 22)->gravity(Gravity::CenterY),
                            label(text, 15)->gravity(Gravity::CenterY)->marginLeft(8),
                        });
  return ui()
      .view()
      ->weight(1)
      ->height(kControlHeight)
      ->bgColor(WHITE)
      ->cornerRadius(20)
      ->border(0.5, white(0, 0.15))
      ->addView(face);
}

Map PublishTabPage::getJumpGoto(PhotoSource source) const {
  const Map parameters{{"fromPage", "publish"}};
  if (param("justGlobalEvent") == 1) return parameters;
  const auto composer = fmt::format("PublishCommitPage.lua?bid=1003679&source={}", static_cast<int>(source));
  return parameters.put("goto", toolkit().gotoLuaString(composer));
}

void PublishTabPage::openPicker(std::string_view action, PhotoSource source) {
  const auto picker = LuaWidgets::gotoNativeString(action, getJumpGoto(source));
  if (!context().IS_IOS) {
    window().open(picker);
    return window().close(Transition::None);
  }
  sheet_->slideOut(bound([this, picker] {
    window().close(Transition::None);
    window().open(picker);
  }));
}

}  // namespace vexa::publish
