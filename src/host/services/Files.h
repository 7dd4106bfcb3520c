#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vexa {

// The app's own folder and its packaged assets ("assets://name"). Any other path does not exist.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::string rootPath() const = 0;
  virtual bool exists(const std::string& path) const = 0;
  // Whether the path names a file in the media folder, where the pickers and the recorder put theirs.
  virtual bool isMedia(const std::string& path) const = 0;
  // Answers later, with nothing when the file cannot be read.
  virtual void read(const std::string& path, std::function<void(const std::optional<std::string>&)> done) = 0;
  // Takes a downloaded or a media file away; does nothing for any other.
  virtual void remove(const std::string& path) = 0;
};

}  // namespace vexa
