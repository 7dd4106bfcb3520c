/*
 * Makes a JPEG in the media folder from an address or a file. Both ways end in store(), run on the
 * background, which decodes, crops, shrinks and writes, and gives the new path or an empty one to
 * `done`.
 */
#include "desktop/facilities/DeskPictureImport.h"

#include <QBuffer>
#include <QPainter>

#include "desktop/app/App.h"
#include "desktop/graphics/Bitmap.h"
#include "desktop/services/Disk.h"

namespace vexa::desktop {
namespace {

constexpr int kLongestSide = 1600;
constexpr int kJpegQuality = 90;

// On white, since a JPEG file has no transparency.
QImage cropped(const QImage& picture, PictureImport::Shape shape) {
  // The largest area of an allowed ratio that fits inside the picture, cut from its middle. With a
  // widest ratio of 2, 3000 x 1000 becomes 2000 x 1000, drawn at -500, and then shrinks to 1600 x
  // 800. At least one pixel each way remains after rounding.
  const QSizeF whole = picture.size();
  const double ratio = std::clamp(whole.width() / whole.height(), shape.narrowest, shape.widest);
  QImage result(QSizeF(ratio, 1).scaled(whole, Qt::KeepAspectRatio).toSize().expandedTo({1, 1}),
                QImage::Format_RGB32);
  result.fill(Qt::white);
  QPainter(&result).drawImage((result.width() - picture.width()) / 2,
                              (result.height() - picture.height()) / 2, picture);
  if (std::max(result.width(), result.height()) <= kLongestSide) return result;
  return result.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Gives `path`, or the empty text on failure.
std::string store(const QByteArray& bytes, PictureImport::Shape shape, const std::string& path) {
  const auto bitmap = Bitmap::decode(bytes, QSizeF(0, 0));
  QBuffer jpeg;
  const bool stored = bitmap && cropped(bitmap->image(), shape).save(&jpeg, "jpeg", kJpegQuality) &&
                      writeFile(path, jpeg.data().toStdString());
  return stored ? path : std::string();
}

}  // namespace

void DeskPictureImport::fromAddress(const std::string& address, Shape shape, Done done) {
  // Captures the app, not this object, which the fetch may outlive.
  app_.sources().fetch(address, ".jpg", [&app = app_, shape, done](const QByteArray& bytes) {
    app.background().run(std::bind_front(store, bytes, shape, app.files().newMediaPath(".jpg")), done);
  });
}

void DeskPictureImport::fromFile(const std::string& file, Shape shape, Done done) {
  app_.background().run(
      [file, shape, path = app_.files().newMediaPath(".jpg")] {
        // A file that cannot be read goes on as empty bytes.
        return store(QByteArray::fromStdString(readFile(file).value_or("")), shape, path);
      },
      std::move(done));
}

}  // namespace vexa::desktop
