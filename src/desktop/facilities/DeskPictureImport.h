#pragma once

#include "desktop/screens/PictureChooser.h"

namespace vexa::desktop {

class App;

// Decodes, crops and writes away from the pages' thread. A large picture shrinks to what is worth uploading.
class DeskPictureImport : public PictureImport {
 public:
  explicit DeskPictureImport(App& app) : app_(app) {}

  void fromAddress(const std::string& address, Shape shape, Done done) override;
  void fromFile(const std::string& file, Shape shape, Done done) override;

 private:
  App& app_;
};

}  // namespace vexa::desktop
