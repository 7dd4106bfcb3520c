/*
 * Puts a scripted audio object behind the Profile pages, so that a test decides when recording,
 * playing and uploading end. A page's call is written to the log and its callbacks are kept, and
 * the test invokes them later. finishRecording() does this for a recording that succeeds.
 */
#pragma once

#include "host/services/Audio.h"
#include "pages/Profile/ProfilePages.h"
#include "support/pages/PageTest.h"

namespace vexa::test {

// An audio object that notes what it is asked, and leaves the answers to the test.
struct ScriptedAudio : AudioObject {
  std::vector<std::string> calls;
  // Each holds the callback of the latest such call only; a newer call replaces it.
  Recorded recorded;
  Failed failed;
  Played played;
  Uploaded uploaded;

  void startRecord(double limit, Recorded onSuccess, Failed onFailure) override {
    calls.push_back("record " + numberText(limit));
    recorded = onSuccess;
    failed = onFailure;
  }
  void play(const std::string& path, Played done) override {
    calls.push_back("play " + path);
    played = done;
  }
  void upload(const std::string& path, Uploaded done) override {
    calls.push_back("upload " + path);
    uploaded = done;
  }
  void endRecord() override { calls.push_back("end"); }
  void stopPlay() override { calls.push_back("stop"); }
  void releasePlayer() override { calls.push_back("release"); }
  void removeClip(const std::string& key) override { calls.push_back("remove " + key); }
};

// The Profile package on a host whose pages all share one scripted audio object.
class TalkingPhone : public PagePhone {
 public:
  // Members are initialised after the base class and before the constructor's body, so the object
  // exists when Offer takes it.
  const Ref<ScriptedAudio> audio = std::make_shared<ScriptedAudio>();

  explicit TalkingPhone(Device device = Device::ios()) : PagePhone(registerProfilePages, device) {
    host().facilities.offer(std::make_shared<Offer>(audio));
    openBlank();
  }

  // A page must have started a recording before, since that call supplies the callback used here.
  void finishRecording(const Value& duration) {
    audio->recorded({{"duration", duration}, {"path", "/app/media/1.wav"}, {"text", "你好"}});
    wait(kAfterTouch);
  }

 private:
  struct Offer : Audio {
    explicit Offer(Ref<AudioObject> object) : object(std::move(object)) {}
    // Each request gets the same object, whatever the scope, so the calls of different pages land
    // in one log in order.
    Ref<AudioObject> makeObject(Scope&) override { return object; }
    Ref<AudioObject> object;
  };
};

}  // namespace vexa::test
