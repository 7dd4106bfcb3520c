#pragma once

#include <QImage>
#include <filesystem>
#include <mutex>

#include "localapi/content/PictureIds.h"

namespace vexa::localapi {

enum class PictureSize { Small, Large };

// The pictures, sounds and clips behind their ids. Uploads and clips are files in the given folder; the
// rest is drawn when asked for. An id that is malformed or unknown gives an empty result. Any thread may
// call.
class Media {
 public:
  // Clears away what an app that was killed left half made.
  explicit Media(std::filesystem::path folder);

  // Both give the upload's id, which depends only on its bytes; empty for a file of another kind.
  std::string storePicture(const std::string& bytes);
  std::string storeSound(const std::string& bytes);
  bool hasSound(std::string_view id) const;

  QImage picture(std::string_view id, PictureSize size = PictureSize::Large) const;
  // The bytes of an MP4 file, which is made at the first call. Clips are made one at a time.
  std::string clip(std::string_view id);
  enum class ClipState { Made, Failed, Busy };
  // Makes the clip unless it is there; Busy, at once, while another call makes one.
  ClipState prepareClip(std::string_view id);

 private:
  std::filesystem::path clipFile(std::string_view id) const;
  std::filesystem::path uploadFile(std::string_view id, std::string_view extension) const;
  bool makeClip(std::string_view id, const std::filesystem::path& target) const;
  bool makeTalkingClip(std::string_view id, const std::filesystem::path& target) const;

  const std::filesystem::path folder_;
  std::mutex makingClip_;
};

}  // namespace vexa::localapi
