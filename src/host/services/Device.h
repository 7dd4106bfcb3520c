#pragma once

#include <string>

#include "host/value/Value.h"

namespace vexa {

enum class Platform { Ios, Android };

// What an old host may lack, besides whole facilities.
struct Capabilities {
  bool windowAppearEvent = true;
  bool windowDisappearEvent = true;
  bool windowDestroyEvent = true;
  bool bridgeImport = true;
  bool removePageByName = true;
  bool videoMute = true;
  bool videoReset = true;
};

// Facts about the phone; lengths in points.
struct Device {
  Platform platform = Platform::Ios;
  double screenWidth = 375;
  double screenHeight = 812;
  double statusBarHeight = 44;
  double navBarHeight = 44;
  double homeIndicatorHeight = 34;
  // 0 where a physical keyboard takes no room on the screen.
  double keyboardHeight = 0;
  int systemVersion = 17;
  Capabilities offers;
  std::string manufacturer;

  static Device ios() { return {}; }
  static Device android() { return {Platform::Android, 360, 780, 24, 56, 0, 0, 33}; }

  bool isIos() const { return platform == Platform::Ios; }
  bool isAndroid() const { return platform == Platform::Android; }
};

}  // namespace vexa
