#pragma once

#include "host/runtime/Scope.h"
#include "host/services/Facilities.h"
#include "host/value/Value.h"

namespace vexa {

// One page's recorder and player of voice clips. It plays, uploads and removes nothing but the clips that a
// recorder has put into the media folder, so a path may come from anywhere. Nothing is called back after the
// page has ended.
class AudioObject {
 public:
  using Recorded = std::function<void(const Map& result)>;
  using Failed = std::function<void(const std::string& error)>;
  using Played = std::function<void(bool ended, const std::string& error)>;
  using Uploaded = std::function<void(bool success, const Value& answer)>;

  virtual ~AudioObject() = default;

  // Records until `endRecord` or the limit. The result has "duration" in seconds, "path" and "text". The clip
  // is good until this object records again or is destroyed.
  virtual void startRecord(double limitSeconds, Recorded onSuccess, Failed onFailure) = 0;
  // Does nothing unless it is recording.
  virtual void endRecord() = 0;

  // From the beginning. A failure is an end with an error text.
  virtual void play(const std::string& path, Played done) = 0;
  virtual void stopPlay() = 0;
  virtual void releasePlayer() = 0;

  // The answer names the uploaded clip under "filename".
  virtual void upload(const std::string& path, Uploaded done) = 0;
  // A clip's key is its path; any other key removes nothing.
  virtual void removeClip(const std::string& key) = 0;
};

class Audio : public Facility {
 public:
  static constexpr std::string_view kName = "AudioRecorder";

  virtual Ref<AudioObject> makeObject(Scope& page) = 0;
};

}  // namespace vexa
