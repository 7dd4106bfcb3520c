#pragma once

#include <QByteArray>

#include "host/services/Album.h"

namespace vexa::desktop {

class App;

// The album is the folder album/ of the data folder. A file is named after its content, so saving the same
// picture twice leaves one.
class DeskAlbum : public Album, public Bindable {
 public:
  explicit DeskAlbum(App& app) : app_(app) {}

  void savePicture(const std::string& address) override;
  void saveVideo(const std::string& address) override;

 private:
  // Gives the extension that these bytes call for; empty when they are of another kind.
  using Recogniser = std::string (*)(const QByteArray&);

  void save(const std::string& address, Recogniser extensionOf);
  void report(bool saved);

  App& app_;
};

}  // namespace vexa::desktop
