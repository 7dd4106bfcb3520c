#pragma once

#include "pages/model/Reading.h"

namespace vexa {

// One avatar of a user.
struct AvatarItemInfo {
  enum class Status { Ready, Generating, Locked, Unknown };

  std::string avatarGuid;
  std::string avatarUrl;
  // Also the still of a video.
  std::string avatarLargeUrl;
  // "IMAGE" or "VIDEO"; empty when the server names none.
  std::string type;
  std::string videoUrl;
  Status status = Status::Unknown;
  // What shows while it is being generated or is locked.
  std::string description;
  // When its generation began, in epoch seconds.
  std::optional<double> beginTime;
  bool likeStatus = false;
  int64_t likeCnt = 0;
  bool selected = false;

  static AvatarItemInfo from(const Value& item);
  bool isVideo() const { return type == "VIDEO"; }
};

}  // namespace vexa
