#pragma once

#include "host/services/Facilities.h"

namespace vexa {

// Saves what lies at an address to the phone's album. The host itself tells the user how that went.
class Album : public Facility {
 public:
  static constexpr std::string_view kName = "AlbumSaver";

  virtual void savePicture(const std::string& address) = 0;
  // An old host saves pictures only, and does nothing in `saveVideo`.
  virtual bool savesVideos() const { return true; }
  virtual void saveVideo(const std::string& address) = 0;
};

}  // namespace vexa
