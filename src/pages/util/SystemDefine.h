#pragma once

#include <map>

#include "host/navigation/Window.h"
#include "pages/util/Package.h"

namespace vexa {

inline constexpr std::string_view PF_REGULAR = "PingFangSC-Regular";
inline constexpr std::string_view PF_MEDIUM = "PingFangSC-Medium";
inline constexpr std::string_view PF_SEMIBOLD = "PingFangSC-Semibold";
inline constexpr std::string_view PF_LIGHT = "PingFangSC-Light";

// Holds objects under tokens without keeping them alive.
class WeakRegistry {
 public:
  enum class Token : size_t {};

  Token hold(const Ref<Object>& object) {
    held_.push_back(object);
    return Token{held_.size() - 1};
  }
  Ref<Object> operator[](Token token) const { return held_.at(static_cast<size_t>(token)).lock(); }

 private:
  std::vector<std::weak_ptr<Object>> held_;
};

// The platform flags and screen metrics of a page, read once when it starts. Also sets its window up.
struct SystemDefine {
  SystemDefine(Window& window, const Package& package);

  bool IS_IOS = false;
  bool IS_ANDROID = false;
  bool IS_IPHONEX = false;
  // The page's background stays as the host made it.
  bool NOT_SET_PAGE = false;

  double kNavBarHeight = 0;
  double kStatusBarHeight = 0;
  double homeIndicatorHeight = 0;
  double kScreenWidth = 0;
  // In Profile on Android this is more than the window's height, by the status bar.
  double kScreenHeight = 0;
  // Against the design width of 375.
  double kScreenScale = 1;
  // 0 in the packages that lack them.
  double kWindowWidth = 0;
  double kWindowHeight = 0;

  std::optional<WeakRegistry> weak;
};

}  // namespace vexa
