/*
 * Saves a picture or video in three steps: fetch the bytes, recognise and write them on the
 * background, then show a toast with the outcome. The kind is told from the bytes, not from the
 * address.
 */
#include "desktop/facilities/DeskAlbum.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

#include "desktop/app/App.h"
#include "desktop/services/Disk.h"

namespace vexa::desktop {
namespace {

// In hex digits, so a name carries the first 64 bits of the hash.
constexpr int kNameLength = 16;

std::string pictureExtension(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader::imageFormat(&buffer).toStdString();
}

std::string videoExtension(const QByteArray& bytes) {
  // An MP4 file begins with a four-byte box length, followed by the box type "ftyp".
  return bytes.mid(4, 4) == "ftyp" ? "mp4" : "";
}

bool store(const std::filesystem::path& folder, const QByteArray& bytes, const std::string& extension) {
  if (extension.empty()) return false;
  const auto name = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(kNameLength);
  return writeFile(folder / (name.toStdString() + "." + extension), bytes.toStdString());
}

}  // namespace

void DeskAlbum::savePicture(const std::string& address) {
  save(address, pictureExtension);
}

void DeskAlbum::saveVideo(const std::string& address) {
  save(address, videoExtension);
}

void DeskAlbum::save(const std::string& address, Recogniser extensionOf) {
  const auto fetched = [this, extensionOf](const QByteArray& bytes) {
    // The work captures copies only, with the folder worked out beforehand, so it does not touch
    // this object; the report does, and is therefore bound to it.
    app_.background().run(
        [=, folder = app_.dataFolder() / "album"] { return store(folder, bytes, extensionOf(bytes)); },
        bound([this](bool saved) { report(saved); }));
  };
  app_.sources().fetch(address, {}, bound(fetched));
}

void DeskAlbum::report(bool saved) {
  app_.phone().overlays.toast({saved ? "已保存到相册" : "保存失败"});
}

}  // namespace vexa::desktop
