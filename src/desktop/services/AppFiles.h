#pragma once

#include <filesystem>

#include "host/services/Files.h"

namespace vexa::desktop {

class Background;

// The only files that pages can reach: those under the root, which holds the media folder, and the
// packaged assets. Neither ".." nor a link leads out of them.
class AppFiles : public Files {
 public:
  using Path = std::filesystem::path;

  // Makes the root and its media folder.
  AppFiles(Background& background, const Path& root, const Path& assets);

  std::string rootPath() const override { return root_.string(); }
  bool exists(const std::string& path) const override { return find(path).has_value(); }
  bool isMedia(const std::string& path) const override;
  void read(const std::string& path, std::function<void(const std::optional<std::string>&)> done) override;
  void remove(const std::string& path) override;

  // The file that a path under the root, or "assets://name", stands for, if there is one.
  std::optional<Path> find(std::string_view address) const;
  // The place for a file under the root, whether it exists or not; nothing for any other path.
  std::optional<Path> confine(std::string_view path) const;
  // An unused path in the media folder; `extension` is ".jpg" or the like.
  std::string newMediaPath(std::string_view extension) const;

 private:
  Background& background_;
  Path root_;
  Path media_;
  Path assets_;
};

inline constexpr std::string_view kAssetScheme = "assets://";

}  // namespace vexa::desktop
