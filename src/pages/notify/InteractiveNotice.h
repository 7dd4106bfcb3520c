#pragma once

#include "host/value/Value.h"

namespace vexa::notify {

// Something that another user did to the signed-in one, or the divider before the older ones.
struct InteractiveNotice {
  std::string type;
  std::string title;
  std::string content;
  std::string timeDesc;
  std::string remoteAvatar;
  // A thumbnail of what was liked or commented on.
  std::string img;
  std::string avatarGoto;
  std::string contentGoto;
  std::string btnGoto;

  static InteractiveNotice from(const Value& notice) {
    const auto text = [&](std::string_view key) { return notice[key].toText(); };
    return {text("type"), text("title"),      text("content"),     text("timeDesc"), text("remoteAvatar"),
            text("img"),  text("avatarGoto"), text("contentGoto"), text("btnGoto")};
  }
};

}  // namespace vexa::notify
