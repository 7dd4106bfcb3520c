/*
 * Turns ids into pictures, sounds and clips, and stores uploads as files named after a hash of
 * their bytes. Pictures are drawn or loaded within the call. Clips go through one queue: want adds
 * a request under mutex_, makeClips works through them in order on the maker thread, and makeClip
 * picks the frames and sound for encodeClip. The outcome comes back through callbacks, which clip
 * and prepareClip turn into a blocking wait. The clip in hand stays first in the queue until it is
 * done, which both joining a request and the busy test rely on.
 */
#include "localapi/content/Media.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <future>

#include <fmt/format.h>

#include "localapi/art/Drawing.h"
#include "localapi/art/Frames.h"
#include "localapi/art/Portrait.h"
#include "localapi/art/Scenery.h"
#include "localapi/art/WelcomeWall.h"
#include "localapi/content/Encoder.h"
#include "localapi/store/ReplaceFile.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallWidth = 400;
constexpr int kLargeWidth = 800;
constexpr int kLongestUploadSide = 1200;
constexpr int64_t kMostUploadPixels = 50'000'000;

constexpr std::string_view kWelcomeClip = "vexa_onboard_light";
constexpr std::string_view kSampleTalk = "avatar_sample";
constexpr int kSampleTalker = 2;
constexpr double kTuneSeconds = 4;

// Half of the SHA-256 hash: 16 bytes become 32 lower-case hexadecimal digits, the form that
// isUploadId accepts.
std::string uploadId(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Sha256)
      .left(16)
      .toHex()
      .toStdString();
}

void write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  if (const auto failure = replaceFile(path, bytes))
    throw std::runtime_error(fmt::format("cannot write {} ({})", path.string(), *failure));
}

// Photo formats only, upright, on white, and no larger than the app shows.
QImage decodeUpload(const std::string& bytes) {
  auto data = QByteArray::fromRawData(bytes.data(), bytes.size());
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  const auto format = reader.format();
  if (format != "jpeg" && format != "png" && format != "webp" && format != "gif" && format != "bmp")
    return {};
  // Tested before read() allocates the pixels, as a small file can declare a huge picture. In 64
  // bits the product cannot overflow: 10000 by 6000 gives 60 million, which is refused.
  if (int64_t{reader.size().width()} * reader.size().height() > kMostUploadPixels) return {};

  auto image = reader.read();
  if (image.isNull()) return {};
  if (std::max(image.width(), image.height()) > kLongestUploadSide)
    image =
        image.scaled(kLongestUploadSide, kLongestUploadSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  Sheet sheet(image.size(), image.width());
  sheet.fillRect(image.rect(), Qt::white);
  sheet.drawImage(0, 0, image);
  return sheet.finish();
}

// Goes by the marks near the start: WAVE comes after 8 bytes of RIFF header, ftyp after a 4-byte
// box size.
bool looksLikeSound(std::string_view bytes) {
  if (bytes.size() < 12) return false;
  return bytes.substr(8, 4) == "WAVE" || bytes.substr(4, 4) == "ftyp" || bytes.starts_with("OggS") ||
         bytes.starts_with("fLaC") || bytes.starts_with("ID3");
}

}  // namespace

Media::Media(fs::path folder) : folder_(std::move(folder)) {
  removeUnfinishedClips(folder_ / "clips");
  removeLeftDrafts(folder_ / "uploads", [](std::string_view name) {
    const auto dot = name.find('.');
    const auto extension = dot == name.npos ? std::string_view() : name.substr(dot);
    return isUploadId(name.substr(0, dot)) && (extension == ".jpg" || extension == ".sound");
  });
  // Started last, since the maker writes the same kind of .frames and .part files that are cleared
  // above.
  maker_ = std::jthread([this](std::stop_token stop) { makeClips(std::move(stop)); });
}

Media::~Media() {
  maker_.request_stop();
  maker_.join();
}

// The id becomes part of a path, so anything but 32 hexadecimal digits gives an empty path, which
// hasSound finds missing and encodeClip takes as no recording.
fs::path Media::uploadFile(std::string_view id, std::string_view extension) const {
  return isUploadId(id) ? folder_ / "uploads" / fmt::format("{}.{}", id, extension) : fs::path();
}

std::string Media::storePicture(const std::string& bytes) {
  const auto image = decodeUpload(bytes);
  if (image.isNull()) return {};
  auto id = uploadId(bytes);
  write(uploadFile(id, "jpg"), encode(image, "jpg"));
  return id;
}

std::string Media::storeSound(const std::string& bytes) {
  if (!looksLikeSound(bytes)) return {};
  auto id = uploadId(bytes);
  write(uploadFile(id, "sound"), bytes);
  return id;
}

bool Media::hasSound(std::string_view id) const {
  return fs::exists(uploadFile(id, "sound"));
}

QImage Media::picture(std::string_view id, PictureSize size) const {
  const int width = size == PictureSize::Small ? kSmallWidth : kLargeWidth;
  const auto stock = stockPortrait(id);
  // A view into either id or stock, so stock must live as long as it does.
  const auto source = stock.empty() ? withoutStyle(id) : stock;

  QImage image;
  // The numbers are 0 for other kinds of id, so at most one of these three steps fills the image;
  // with none it stays null.
  if (const int number = portraitNumber(source)) image = paintPortrait(number, width);
  if (const int number = photoNumber(source)) image = paintPhoto(number, width);
  if (isUploadId(source) && image.load(QString::fromStdString(uploadFile(source, "jpg"))) &&
      size == PictureSize::Small && image.width() > width)
    image = image.scaledToWidth(width, Qt::SmoothTransformation);

  const auto style = styleOf(id);
  return style && !image.isNull() ? stylise(image, *style) : image;
}

// Neither dots nor slashes pass, so an id cannot name a file outside the clips folder.
fs::path Media::clipFile(std::string_view id) const {
  if (id.empty() || id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_") != id.npos) return {};
  return folder_ / "clips" / fmt::format("{}.mp4", id);
}

// Must not run on the maker thread, which would then wait for itself. The promise is shared
// because std::function needs a callable that can be copied.
std::string Media::clip(std::string_view id) {
  const auto path = clipFile(id);
  if (path.empty()) return {};
  if (!isWholeClip(path)) {
    auto made = std::make_shared<std::promise<bool>>();
    auto result = made->get_future();
    whenClipMade(id, [made](bool ok) { made->set_value(ok); });
    if (!result.get()) return {};
  }
  return madeClip(id);
}

std::string Media::madeClip(std::string_view id) const {
  const auto path = clipFile(id);
  // Checked each time: a power cut may have left the name without the content.
  if (path.empty() || !isWholeClip(path)) return {};
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

void Media::whenClipMade(std::string_view id, std::function<void(bool)> done) {
  want(id, std::move(done), false);
}

Media::ClipState Media::prepareClip(std::string_view id) {
  const auto path = clipFile(id);
  if (path.empty()) return ClipState::Failed;
  if (isWholeClip(path)) return ClipState::Made;
  auto made = std::make_shared<std::promise<bool>>();
  auto result = made->get_future();
  const auto tell = [made](bool ok) { made->set_value(ok); };
  if (!want(id, tell, true)) return ClipState::Busy;
  return result.get() ? ClipState::Made : ClipState::Failed;
}

bool Media::want(std::string_view id, std::function<void(bool)> done, bool unlessBusy) {
  {
    const std::lock_guard lock(mutex_);
    // Tested under the same lock as the insertion, so two callers cannot both find the queue
    // empty.
    if (unlessBusy && !clips_.empty()) return false;
    // Also finds the clip being encoded, whose waiting list is read only once the encoding is
    // over.
    if (const auto same = std::ranges::find(clips_, id, &Wanted::id); same != clips_.end())
      same->waiting.push_back(std::move(done));
    else
      clips_.push_back({std::string(id), {std::move(done)}});
  }
  wanted_.notify_one();
  return true;
}

void Media::makeClips(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop the wait still returns true while clips are queued, so their callbacks are told
  // false before the loop ends.
  while (wanted_.wait(lock, stop, [&] { return !clips_.empty(); })) {
    const auto id = clips_.front().id;
    bool made = false;
    // Once the Media is going, what is still to be made fails.
    if (!stop.stop_requested()) {
      lock.unlock();
      try {
        const auto path = clipFile(id);
        // whenClipMade queues without looking at the disk, so the clip may be there already.
        made = !path.empty() && (isWholeClip(path) || makeClip(id, path));
      } catch (...) {
        // As a disk that cannot hold the clip does: it is not made, and the next may be.
      }
      lock.lock();
    }
    // Taken out of the queue before the callbacks run, so that a caller they wake no longer finds
    // this clip there. The lock is released because a callback may ask for another clip.
    auto waiting = std::move(clips_.front().waiting);
    clips_.pop_front();
    lock.unlock();
    for (auto& done : waiting) {
      try {
        done(made);
      } catch (...) {
        // One who waited and failed costs the others nothing.
      }
    }
    lock.lock();
  }
}

bool Media::makeClip(std::string_view id, const fs::path& target) const {
  if (id == kWelcomeClip) return encodeClip({welcomeFrames()}, target);
  // Becomes talk_portrait-2 and takes the next branch, but is written to this id's own file.
  if (id == kSampleTalk) return makeClip(talkingClip(portraitId(kSampleTalker)), target);
  if (id.starts_with(kTalkingPrefix)) return makeTalkingClip(id.substr(kTalkingPrefix.size()), target);
  if (photoNumber(id)) return encodeClip({panningFrames(picture(id))}, target);
  for (const auto sex : {"male", "female"}) {
    for (const int step : {1, 2, 3}) {
      if (id != fmt::format("create_head_{}_step_{}", sex, step)) continue;
      const auto portrait = picture(portraitId(sex == std::string_view("male") ? kStockMan : kStockWoman));
      return encodeClip({drawingFrames(portrait, step)}, target);
    }
  }
  return false;
}

bool Media::makeTalkingClip(std::string_view id, const fs::path& target) const {
  // No form of picture id has an underscore, so the first one separates the sound. Without one,
  // min keeps substr at the end of the id and sound is empty.
  const auto pictureId = id.substr(0, id.find('_'));
  const auto sound = id.substr(std::min(pictureId.size() + 1, id.size()));
  const auto still = picture(pictureId);
  if (still.isNull() || (!sound.empty() && !hasSound(sound))) return false;

  // A drawn portrait can really open its mouth.
  auto speaking = still;
  if (const int number = portraitNumber(withoutStyle(pictureId))) {
    // Painted at the width that picture() uses by default, and styled alike below, so that the two
    // pictures match.
    speaking = paintPortrait(number, kLargeWidth, Mouth::Open);
    if (const auto style = styleOf(pictureId)) speaking = stylise(speaking, *style);
  }
  return encodeClip(
      {talkingFrames(still, speaking), uploadFile(sound, "sound"), sound.empty() ? kTuneSeconds : 0}, target);
}

}  // namespace vexa::localapi
