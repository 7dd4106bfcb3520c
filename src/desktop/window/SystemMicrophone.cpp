/*
 * Records from the default audio input into memory and turns the recording into 16-bit samples.
 * `listen` returns a running take, or null without a usable device; `finish` stops the source and
 * converts what it wrote.
 */
#include "desktop/window/SystemMicrophone.h"

#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>

#include "desktop/window/SystemMedia.h"

namespace vexa::desktop {
namespace {

class SystemTake : public Microphone::Take {
 public:
  explicit SystemTake(const QAudioDevice& device) : source_(device, device.preferredFormat()) {
    heard_.open(QIODevice::WriteOnly);
    source_.start(&heard_);
  }

  bool isListening() const { return source_.error() == QAudio::NoError; }

  // Keeps the first channel.
  Sound finish() override {
    source_.stop();
    const QAudioFormat format = source_.format();
    Sound sound{.sampleRate = format.sampleRate()};
    for (int frame = 0; frame < format.framesForBytes(heard_.size()); ++frame) {
      // A frame's offset is also that of its first channel: in 16-bit stereo, frame 3 starts at
      // byte 12.
      const float level = format.normalizedSampleValue(heard_.data().data() + format.bytesForFrames(frame));
      // Clamping keeps the product within int16_t; 0.5 becomes 16383.
      sound.samples.push_back(static_cast<int16_t>(std::clamp(level, -1.0f, 1.0f) * INT16_MAX));
    }
    return sound;
  }

 private:
  // Declared before the source that writes into it, so it is destroyed after it.
  QBuffer heard_;
  QAudioSource source_;
};

}  // namespace

Ref<Microphone::Take> SystemMicrophone::listen() {
  chooseMediaBackend();
  const auto device = QMediaDevices::defaultAudioInput();
  if (device.isNull()) return nullptr;
  const auto take = std::make_shared<SystemTake>(device);
  return take->isListening() ? take : nullptr;
}

}  // namespace vexa::desktop
