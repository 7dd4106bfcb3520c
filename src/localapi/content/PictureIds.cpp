/*
 * Builds and parses picture and clip ids as plain text, with no state. Each builder has a reader
 * that must change with it: portraitId and portraitNumber share a prefix, styledPicture is undone
 * by styleOf and withoutStyle, and talkingClip is taken apart in Media. Style marks have to be
 * stripped first, since the number readers accept nothing after the digits.
 */
#include "localapi/content/PictureIds.h"

#include <charconv>

#include <fmt/format.h>

namespace vexa::localapi {
namespace {

constexpr std::string_view kPortraitPrefix = "portrait-";
constexpr std::string_view kPhotoPrefix = "photo-";
constexpr std::string_view kStyleMark = "-s";
constexpr int kHighestSample = 999;

constexpr std::pair<std::string_view, int> kStockAvatars[] = {
    {"200E23E9-C530-46BB-9160-6DD846C6C59A20230220", kStockMan},
    {"E23877CD-C604-437B-A2D9-C9346940362F20230307", kStockMan},
    {"EFFE60A6-64C9-4AFE-B7A3-B2EE87149E3720230228", kStockWoman},
    {"CB472682-D285-42E9-B7C3-1C82F7C95B2920230220", kStockWoman},
};

// 0 stands for no match. The digits must reach the end of the id: portrait-7 gives 7, while
// portrait-7-s2 stops at the second dash and gives 0. A number too big for an int gives 0 as well.
int numberAfter(std::string_view prefix, std::string_view id, int highest) {
  if (!id.starts_with(prefix)) return 0;
  int number = 0;
  const bool whole = std::from_chars(id.begin() + prefix.size(), id.end(), number).ptr == id.end();
  return whole && number > 0 && number <= highest ? number : 0;
}

}  // namespace

std::string portraitId(int number) {
  return fmt::format("{}{}", kPortraitPrefix, number);
}

std::string photoId(int number) {
  return fmt::format("{}{}", kPhotoPrefix, number);
}

int portraitNumber(std::string_view id) {
  return numberAfter(kPortraitPrefix, id, kHighestSample);
}

int photoNumber(std::string_view id) {
  return numberAfter(kPhotoPrefix, id, kHighestSample);
}

bool isUploadId(std::string_view id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == id.npos;
}

std::string stockPortrait(std::string_view guid) {
  for (const auto& [stockGuid, number] : kStockAvatars) {
    if (guid == stockGuid) return portraitId(number);
  }
  return {};
}

std::string styledPicture(std::string_view picture, Style style) {
  return fmt::format("{}{}{}", picture, kStyleMark, static_cast<int>(style));
}

std::optional<Style> styleOf(std::string_view picture) {
  const auto mark = picture.rfind(kStyleMark);
  if (mark == picture.npos) return {};
  // Only the last mark counts: portrait-7-s2 passes on -s2, which gives 2.
  const int number = numberAfter(kStyleMark, picture.substr(mark), kStyleCount);
  return number ? std::optional(static_cast<Style>(number)) : std::nullopt;
}

// A tail that is no known style stays part of the id.
std::string_view withoutStyle(std::string_view picture) {
  return styleOf(picture) ? picture.substr(0, picture.rfind(kStyleMark)) : picture;
}

std::string talkingClip(std::string_view picture, std::string_view sound) {
  return fmt::format("{}{}{}{}", kTalkingPrefix, picture, sound.empty() ? "" : "_", sound);
}

}  // namespace vexa::localapi
