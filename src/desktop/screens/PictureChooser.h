#pragma once

#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {

// Brings pictures into the media folder, as upright JPEG files that are cropped around their middle.
class PictureImport : public Facility {
 public:
  static constexpr std::string_view kName = "PictureImport";
  // Bounds on the width over the height; the default is a square.
  struct Shape {
    double narrowest = 1;
    double widest = 1;
  };
  // Runs later, with an empty path when there was no picture to read.
  using Done = std::function<void(const std::string& path)>;

  virtual void fromAddress(const std::string& address, Shape shape, Done done) = 0;
  // Only for a file that the user has named in the `FileDialog`.
  virtual void fromFile(const std::string& file, Shape shape, Done done) = 0;
};

// Lets the user name a picture file of their own. An app without a window has none.
class FileDialog : public Facility {
 public:
  static constexpr std::string_view kName = "FileDialog";
  // `chosen` does not run when the user cancels.
  virtual void askForPicture(std::function<void(const std::string& file)> chosen) = 0;
};

// What stands in for a phone's camera and album: a sample picture of the content host, or a file of the
// user's. The screen that uses it keeps it in a `Ref`.
class PictureChooser : public Bindable {
 public:
  // Of each kind.
  static constexpr int kSampleCount = 12;
  // Gets the path in the media folder. A picture that cannot be read gives a toast instead.
  using Chosen = std::function<void(const std::string& path)>;

  PictureChooser(Window& window, PictureImport::Shape shape, Chosen chosen)
      : window_(window), shape_(shape), chosen_(std::move(chosen)) {}

  // `kind` is "photo" or "portrait"; the numbers count from 1.
  std::string sampleAddress(std::string_view kind, int number) const;
  // The samples as square tiles, as wide as the screen but for the gutters.
  Ref<View> sampleGrid(std::string_view kind);
  // Takes no room where there is no file dialog.
  Ref<View> ownFileButton();

  void take(const std::string& address);

 private:
  void takeFile(const std::string& file);
  // Shows the loading indicator until the result has been called.
  PictureImport::Done whenImported();

  Window& window_;
  PictureImport::Shape shape_;
  Chosen chosen_;
};

}  // namespace vexa::desktop
