/*
 * Reads what a viewer sees of a user. Missing counts become the text "0" and a missing
 * relationship becomes "none", so both can be used without a check.
 */
#include "pages/model/ProfileInfo.h"

namespace vexa {

ProfileInfo ProfileInfo::from(const Value& data) {
  const auto profile = readOptional<UserProfile>(data["profile"]);
  // videoLeftTimes gets no default: empty means that the server gave no number, which is not the
  // same as 0 left.
  return {
      .profile = profile.value_or(UserProfile()),
      .hasProfile = profile.has_value(),
      .relationship = data["relationship"].text(Relation::kNone),
      .fanCountDesc = data["fanCountDesc"].toText("0"),
      .followCountDesc = data["followCountDesc"].toText("0"),
      .friendCountDesc = data["friendCountDesc"].toText("0"),
      .ipAddress = data["ipAddress"].text(),
      .labelList = readList<LabelItem>(data["labelList"]),
      .bgColor = data["bgColor"].text("245,245,245"),
      .videoLeftTimes = readWhole(data["videoLeftTimes"]),
      .newAIPaintingPopup = readFlag(data["newAIPaintingPopup"]),
      .newAvatarDot = readFlag(data["newAvatarDot"]),
  };
}

}  // namespace vexa
