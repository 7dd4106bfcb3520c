#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace vexa::desktop {

// Makes a data folder this app's own while the object lives: an advisory lock on the file "lock" in it,
// which other apps on the folder respect and which goes with the process however it ends. Throws
// std::runtime_error, naming the folder, when another app holds it; then nothing in the folder has changed.
// Once it is held, what a killed app left half saved of the files that the app stores there goes.
class FolderLock {
 public:
  FolderLock(const std::filesystem::path& folder, std::initializer_list<std::string_view> storedFiles);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace vexa::desktop
