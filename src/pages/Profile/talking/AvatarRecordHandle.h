#pragma once

#include "pages/model/AvatarItemInfo.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::profile {

// What the recording page starts from.
struct VideoPageInfo {
  // How many videos the user may still make today.
  int64_t leftTimes = 0;
  std::vector<AvatarItemInfo> lists;

  static VideoPageInfo from(const Value& data);
};

// The requests of the talking-avatar flow. Only the first two toast their failures.
class AvatarRecordHandle : public BaseEntryFile {
 public:
  using Completion = HttpRequestManager::Completion;

  void autoInit() {}

  void getAvatarInfo(Completion done) const;
  void createAvatarVideo(const std::string& audioGuid, const std::string& imageGuid,
                         const std::string& audioText, Completion done) const;
  void checkAvatarResult(const std::string& videoGuid, Completion done) const;
  // With "guid" and "type".
  void saveAvatar(const Map& parameters, Completion done) const;

 private:
  std::string urlOf(const std::string& endpoint) const;
};

}  // namespace vexa::profile
