#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "host/runtime/Bound.h"

namespace vexa::desktop {

class AppFiles;
class Background;
class Bitmap;
class Network;

// Gets the bytes behind the address of a picture or a clip: from the web, the app's own folder, or the
// packaged assets. A packaged name may leave out "assets://" and its extension.
class Sources {
 public:
  // Draws the packaged files that are not on disk, by a name that always has an extension; the result is
  // empty when there is none. Called on other threads.
  struct Artist {
    std::function<QImage(const std::string& name)> picture;
    std::function<QByteArray(const std::string& name)> animation;
  };

  Sources(Background& background, Network& network, const AppFiles& files, Artist artist)
      : background_(background), network_(network), files_(files), artist_(std::move(artist)) {}

  // `done` runs later, with no bytes on failure.
  void fetch(const std::string& address, std::string_view usualExtension,
             std::function<void(const QByteArray&)> done);
  // The picture, shrunk until it just covers `pixels`; null on failure.
  void fetchPicture(const std::string& address, QSizeF pixels, std::function<void(Ref<const Bitmap>)> done);

 private:
  Background& background_;
  Network& network_;
  const AppFiles& files_;
  Artist artist_;
};

}  // namespace vexa::desktop
