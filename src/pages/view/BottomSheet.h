#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A dim layer over the window, with a panel at its bottom. It stands in place until it is told to slide.
//
//   sheet_ = make<BottomSheet>(bound([this] { window().close(); }));
//   sheet_->panel->addViews({sheet_->heading("你的生日是？"), wheels(), confirm()});
class BottomSheet : public BaseView {
 public:
  static constexpr double kSlideSeconds = 0.2;

  Ref<View> dim;
  // A light grey column with round upper corners, as high as its content. It takes the taps that land on it.
  Ref<LinearLayout> panel;

  void autoInit(Action onTapOutside = {});

  // A centred title for the top of the panel, with an optional grey line under it.
  Ref<View> heading(std::string_view title, std::string_view line = {}) const;

  // The panel rises from below the screen while the dim layer fades in; call it once the panel is filled.
  void slideIn(double seconds = kSlideSeconds);
  // The reverse. The sheet takes no more taps, and a second call does nothing.
  void slideOut(Action done, double seconds = kSlideSeconds);

  // For a sheet inside a page: adds it to the window and slides it in; slides it out and takes it away.
  void show();
  void dismiss();

 private:
  double panelHeight() const;

  bool leaving_ = false;
};

}  // namespace vexa
