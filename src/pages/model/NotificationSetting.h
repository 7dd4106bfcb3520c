#pragma once

#include "pages/model/Reading.h"

namespace vexa {

// The server's notification switches, each 0 or 1. Those that no page shows are kept too.
struct NotificationSetting {
  // Where they are read, on the extension host, and the global event that follows a change.
  static constexpr char kListPath[] = "/vexa/user/setting/notify/list";
  static constexpr char kChanged[] = "SocialBusinessNotificationStatusChanged";

  static constexpr std::string_view kSystem = "system_noti";
  static constexpr std::string_view kFeedLike = "feedLike";
  static constexpr std::string_view kFeedComment = "feedComment";
  static constexpr std::string_view kFollow = "follow";

  // Ready to be stored or posted.
  Map switches;

  static NotificationSetting from(const Value& data);
  // A missing switch is off.
  bool isOn(std::string_view key) const { return readFlag(switches[key]); }
  void set(std::string_view key, bool on) { switches = switches.clone().put(key, on ? 1 : 0); }
};

}  // namespace vexa
