#include "localapi/store/Folders.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace vexa::localapi {

namespace fs = std::filesystem;

void makeFolder(const fs::path& folder, Privacy privacy) {
  constexpr auto kOwnerOnly = fs::perms::owner_all;
  std::error_code failed;
  const bool made = fs::create_directories(folder, failed);
  if (failed)
    throw std::runtime_error(fmt::format("{} cannot be made ({})", folder.string(), failed.message()));
  if (privacy == Privacy::None || (!made && privacy == Privacy::WhenMade)) return;
  // Changed only where it must be, so that a folder on a disk that may only be read is not refused here.
  const auto permissions = fs::status(folder, failed).permissions();
  if (!failed && permissions != kOwnerOnly) fs::permissions(folder, kOwnerOnly, failed);
  if (failed) {
    throw std::runtime_error(
        fmt::format("{} cannot be kept for its owner alone ({})", folder.string(), failed.message()));
  }
}

void checkBesideTheWorld(const fs::path& world) {
  for (const auto* suffix : {"-wal", "-shm"}) {
    const auto file = fs::path(world.string() + suffix);
    std::error_code failed;
    const auto status = fs::status(file, failed);
    if (!fs::exists(status)) continue;
    if (!fs::is_regular_file(status)) {
      throw std::runtime_error(
          fmt::format("{}, which belongs with {}, is not a regular file", file.string(), world.string()));
    }
    // By the effective ids and capabilities, as the file is opened.
    if (faccessat(AT_FDCWD, file.c_str(), R_OK | W_OK, AT_EACCESS) != 0) {
      throw std::runtime_error(fmt::format("{}, which belongs with {}, may not be read and written ({})",
                                           file.string(), world.string(), std::strerror(errno)));
    }
  }
}

}  // namespace vexa::localapi
