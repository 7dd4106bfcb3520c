/*
 * Reads one avatar from the server's data, giving a default to each field that is missing.
 */
#include "pages/model/AvatarItemInfo.h"

namespace vexa {

AvatarItemInfo AvatarItemInfo::from(const Value& item) {
  // The range is checked before the cast, which relies on the order of the enumerators: 2 becomes
  // Locked, while 7, or a missing status read as -1, becomes Unknown.
  const int64_t status = readWhole(item["status"]).value_or(-1);
  return {
      .avatarGuid = item["avatarGuid"].toText(),
      .avatarUrl = item["avatarUrl"].text(),
      .avatarLargeUrl = item["avatarLargeUrl"].text(),
      .type = item["type"].text(),
      .videoUrl = item["videoUrl"].text(),
      .status = status >= 0 && status <= 2 ? static_cast<Status>(status) : Status::Unknown,
      .description = item["description"].toText(),
      .beginTime = item["extra"]["beginTime"].toNumber(),
      .likeStatus = readFlag(item["likeStatus"]),
      .likeCnt = readWhole(item["likeCnt"]).value_or(0),
      .selected = readFlag(item["selected"]),
  };
}

}  // namespace vexa
