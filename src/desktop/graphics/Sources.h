#pragma once

#include <QByteArray>
#include <functional>
#include <string>

namespace vexa::desktop {

class AppFiles;
class Background;
class Network;

// Gets the bytes behind the address of a picture or a clip: from the web, the app's own folder, or the
// packaged assets. A packaged name may leave out "assets://" and its extension.
class Sources {
 public:
  // Draws the packaged file of this name, which always has an extension; empty when there is none. Called
  // on other threads.
  using Artist = std::function<QByteArray(const std::string& name)>;

  Sources(Background& background, Network& network, const AppFiles& files, Artist artist)
      : background_(background), network_(network), files_(files), artist_(std::move(artist)) {}

  // `done` runs later, with no bytes on failure.
  void fetch(const std::string& address, std::string_view usualExtension,
             std::function<void(const QByteArray&)> done);

 private:
  Background& background_;
  Network& network_;
  const AppFiles& files_;
  Artist artist_;
};

}  // namespace vexa::desktop
