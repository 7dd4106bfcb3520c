#pragma once

#include <filesystem>

namespace vexa::desktop {

// Makes a data folder this app's own while the object lives: an advisory lock on the file "lock" in it,
// which other apps on the folder respect and which goes with the process however it ends. Throws
// std::runtime_error, naming the folder, when another app holds it; then nothing in the folder has changed.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace vexa::desktop
