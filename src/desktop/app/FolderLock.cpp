#include "desktop/app/FolderLock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "localapi/store/ReplaceFile.h"

namespace vexa::desktop {

FolderLock::FolderLock(const std::filesystem::path& folder,
                       std::initializer_list<std::string_view> storedFiles) {
  const auto file = folder / "lock";
  // Not inherited by a program that the app starts, so that the lock ends with the app. Its content is
  // never read or written, but NFS lends an exclusive lock only to a file open for writing; one that may only
  // be read still locks on a local disk. Nothing waits to open it, should it be a pipe.
  constexpr int kOpening = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | kOpening, 0600);
  const int refused = errno;
  if (descriptor_ < 0 && (refused == EACCES || refused == EROFS))
    descriptor_ = open(file.c_str(), O_RDONLY | kOpening);
  if (descriptor_ < 0)
    throw std::runtime_error(fmt::format("cannot lock {}: {}", file.string(), std::strerror(refused)));
  // Held by the open file, so that a second app in the same process is refused too.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(descriptor_);
    if (error == EWOULDBLOCK)
      throw std::runtime_error(fmt::format("{} is in use by another Vexa app", folder.string()));
    throw std::runtime_error(fmt::format("cannot lock {}: {}", file.string(), std::strerror(error)));
  }
  // The folder is this app's now: what a killed one left half saved goes.
  localapi::removeLeftDrafts(folder, [&](std::string_view name) {
    return std::ranges::find(storedFiles, name) != storedFiles.end();
  });
}

FolderLock::~FolderLock() {
  close(descriptor_);
}

}  // namespace vexa::desktop
