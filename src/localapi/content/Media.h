#pragma once

#include <QImage>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "localapi/content/PictureIds.h"

namespace vexa::localapi {

enum class PictureSize { Small, Large };

// The pictures, sounds and clips behind their ids. Uploads and clips are files in the given folder; the
// rest is drawn when asked for. An id that is malformed or unknown gives an empty result. Any thread may
// call. Clips are made one at a time, on a thread of the Media's own.
class Media {
 public:
  // Clears away what an app that was killed left half made.
  explicit Media(std::filesystem::path folder);
  // Waits for the clip in hand; those still to be made fail.
  ~Media();

  // Both give the upload's id, which depends only on its bytes; empty for a file of another kind.
  std::string storePicture(const std::string& bytes);
  std::string storeSound(const std::string& bytes);
  bool hasSound(std::string_view id) const;

  QImage picture(std::string_view id, PictureSize size = PictureSize::Large) const;
  // The bytes of an MP4 file, which is made at the first call; the call waits for it.
  std::string clip(std::string_view id);
  // The bytes of a clip that is made whole, and never makes one.
  std::string madeClip(std::string_view id) const;
  // Calls `done` once, on the Media's thread and never within this call, when the clip is made (true), or
  // when it cannot be (false). It should be quick, and wait for no clip: the next clip waits for it.
  void whenClipMade(std::string_view id, std::function<void(bool made)> done);
  enum class ClipState { Made, Failed, Busy };
  // Makes the clip unless it is there, and waits for it; Busy, at once, while another is made or waits.
  ClipState prepareClip(std::string_view id);

 private:
  // A clip to be made, and who waits for it.
  struct Wanted {
    std::string id;
    std::vector<std::function<void(bool)>> waiting;
  };

  std::filesystem::path clipFile(std::string_view id) const;
  std::filesystem::path uploadFile(std::string_view id, std::string_view extension) const;
  // Adds `done` to those waiting for the clip, or asks for it; false while another is made or waits, when
  // `unlessBusy`.
  bool want(std::string_view id, std::function<void(bool)> done, bool unlessBusy);
  void makeClips(std::stop_token stop);
  bool makeClip(std::string_view id, const std::filesystem::path& target) const;
  bool makeTalkingClip(std::string_view id, const std::filesystem::path& target) const;

  const std::filesystem::path folder_;
  std::mutex mutex_;
  std::condition_variable_any wanted_;
  // The first is the one in hand.
  std::deque<Wanted> clips_;
  // Last, so that it ends before what it uses.
  std::jthread maker_;
};

}  // namespace vexa::localapi
