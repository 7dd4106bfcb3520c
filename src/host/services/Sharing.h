#pragma once

#include "host/services/Facilities.h"
#include "host/value/Value.h"

namespace vexa {

// The host's event about a share that has ended: {"success": 1 or 0, "uuid": the share's id}.
inline constexpr auto kShareResultEvent = "SHARE_RESULT_NOTIFICATION";

// Hands a picture or a video to another app. `content` has "url", "imageUrl", "coverUrl", "title" and
// "isSession": 1 for a chat, 0 for the app's public timeline.
class Sharing : public Facility {
 public:
  virtual void sharePicture(const std::string& id, const Map& content) = 0;
  virtual void shareVideo(const std::string& id, const Map& content) = 0;
};

class WeChatSharing : public Sharing {
 public:
  static constexpr std::string_view kName = "WeChatShare";
};

class QQSharing : public Sharing {
 public:
  static constexpr std::string_view kName = "QQShare";
};

}  // namespace vexa
