/*
 * Copies the device's metrics into the fields that a page lays itself out by, and prepares the
 * page's window on the way: background, clipping and status bar style. The package's screen row
 * switches the optional parts on. The plain values are copied first and corrected for Android
 * afterwards, so the order of the steps decides which field gets which value.
 */
#include "pages/util/SystemDefine.h"

#include "host/navigation/Phone.h"
#include "pages/util/ColorDefine.h"

namespace vexa {
namespace {

constexpr double kDesignWidth = 375;
constexpr double kClassicStatusBarHeight = 20;
constexpr double kAndroidNavBarHeight = 44;
constexpr int kFirstAndroidUnderStatusBar = 21;

// A host asks for it outright, or by announcing a keyboard on a make that mishandles one over a clear page.
bool keepsBackground(const Map& extras, const Device& device) {
  return extras["NOT_SET_PAGE"].flag() || (device.isAndroid() && extras["NeedKeyboard"].flag() &&
                                           device.manufacturer.find("samsung") != std::string::npos);
}

}  // namespace

SystemDefine::SystemDefine(Window& window, const Package& package) {
  const Device& device = window.phone().device;
  const Package::Screen& row = package.screen;

  IS_IOS = device.isIos();
  IS_ANDROID = device.isAndroid();
  kNavBarHeight = device.navBarHeight;
  kStatusBarHeight = device.statusBarHeight;
  homeIndicatorHeight = device.homeIndicatorHeight;
  kScreenWidth = device.screenWidth;
  kScreenHeight = device.screenHeight;
  kScreenScale = kScreenWidth / kDesignWidth;
  if (row.windowWidth) kWindowWidth = kScreenWidth;
  // Taken before the Android branch may enlarge kScreenHeight: with a screen of 800 and a status
  // bar of 24, this stays 800 while kScreenHeight can become 824.
  if (row.windowHeight) kWindowHeight = kScreenHeight;
  if (row.weakRegistry) weak.emplace();

  NOT_SET_PAGE = row.mayKeepBackground && keepsBackground(window.extras(), device);
  if (!NOT_SET_PAGE) window.view()->bgColor(CLEAR);
  if (IS_IOS) window.view()->clipToBounds(true);

  if (IS_ANDROID && row.androidBars) {
    window.setStatusBarStyle(StatusBarStyle::Dark);
    if (row.androidHeightAddsStatusBar) kScreenHeight += kStatusBarHeight;
    kNavBarHeight = kAndroidNavBarHeight;
    // Has to come after the addition to kScreenHeight, which needs the real height of the bar.
    if (device.systemVersion < kFirstAndroidUnderStatusBar) kStatusBarHeight = 0;
  }
  IS_IPHONEX = IS_IOS && kStatusBarHeight > kClassicStatusBarHeight;
}

}  // namespace vexa
