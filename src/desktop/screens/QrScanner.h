#pragma once

#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {

// Stands in for the host's QR scanner: a viewfinder with no camera behind it.
class QrScanner : public Bindable {
 public:
  explicit QrScanner(Window& window) : window_(window) {}

  void build() {
    const auto& ui = window_.ui();
    const auto viewfinder =
        ui.view()->size(200, 200)->cornerRadius(24)->bgColor(theme::kGround)->border(2, theme::kInk);
    titledBody(window_, "扫一扫")
        ->addView(card(ui)->addViews({
            viewfinder->gravity(Gravity::CenterX)
                ->marginTop(30)
                ->addView(ui.image("camera")->size(48, 48)->gravity(Gravity::Center)),
            remark(ui, "这台电脑不能扫码，请在手机上使用")->margin(Insets::xy(0, 24)),
        }));
  }

 private:
  Window& window_;
};

}  // namespace vexa::desktop
