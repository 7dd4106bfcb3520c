#include "desktop/services/Disk.h"

#include <QFile>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "localapi/store/ReplaceFile.h"

namespace vexa::desktop {
namespace {

// What a file that is not a regular one is, or nothing for a regular one.
std::optional<std::string> notRegular(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return {};
  if (S_ISDIR(status.st_mode)) return "a folder, not a file";
  if (S_ISFIFO(status.st_mode)) return "a pipe, not a file";
  if (S_ISSOCK(status.st_mode)) return "a socket, not a file";
  return "a device, not a file";
}

std::string tooLarge() {
  return fmt::format("larger than {} MB", StoredFile::kMostStoredBytes >> 20);
}

StoredFile failed(std::string problem) {
  return {std::nullopt, std::move(problem)};
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  auto content = file.readAll().toStdString();
  // A read that fails part of the way gives only what came before it.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return content;
}

StoredFile readStoredFile(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return failed(std::strerror(errno));
  if (auto kind = notRegular(status)) return failed(std::move(*kind));
  if (static_cast<size_t>(status.st_size) > StoredFile::kMostStoredBytes) return failed(tooLarge());

  // Without waiting, should a pipe have taken its place since.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return failed(std::strerror(errno));
  StoredFile file{std::string()};
  if (fstat(descriptor, &status) != 0) {
    file = failed(std::strerror(errno));
  } else if (auto kind = notRegular(status)) {
    file = failed(std::move(*kind));
  }
  // It may grow as it is read.
  char buffer[1 << 16];
  while (file.content) {
    const auto read = ::read(descriptor, buffer, sizeof buffer);
    if (read == 0) break;
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      file = failed(std::strerror(errno));
    } else if (file.content->append(buffer, read).size() > StoredFile::kMostStoredBytes) {
      file = failed(tooLarge());
    }
  }
  close(descriptor);
  return file;
}

bool writeFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  return !localapi::replaceFile(path, content);
}

}  // namespace vexa::desktop
