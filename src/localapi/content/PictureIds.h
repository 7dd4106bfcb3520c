#pragma once

#include <optional>
#include <string>

#include "localapi/art/Stylise.h"

// An id says how its picture or clip is made, so the content host needs no database:
//   portrait-7, photo-3     drawn samples
//   32 hexadecimal digits   an upload
//   <picture>-s2            a picture in a style
//   talk_<picture>[_sound]  a picture that talks
namespace vexa::localapi {

// The portraits of users without an avatar of their own.
inline constexpr int kStockMan = 23;
inline constexpr int kStockWoman = 24;

std::string portraitId(int number);
std::string photoId(int number);
// 0 when the id is of another kind.
int portraitNumber(std::string_view id);
int photoNumber(std::string_view id);
bool isUploadId(std::string_view id);

// The picture behind one of the guids that the profile form sends for a user without an avatar; else empty.
std::string stockPortrait(std::string_view guid);

std::string styledPicture(std::string_view picture, Style style);
std::optional<Style> styleOf(std::string_view picture);
std::string_view withoutStyle(std::string_view picture);

inline constexpr std::string_view kTalkingPrefix = "talk_";
// Without a sound, the picture hums a tune.
std::string talkingClip(std::string_view picture, std::string_view sound = {});

}  // namespace vexa::localapi
