#include "desktop/services/FilePreferences.h"

#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "desktop/services/Disk.h"
#include "host/value/Json.h"
#include "localapi/store/SetAside.h"

namespace vexa::desktop {
namespace {

std::string whyUnreadable(const std::filesystem::path& file) {
  std::error_code failed;
  if (std::filesystem::is_directory(file, failed)) return "a folder";
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::strerror(errno);
  char byte = 0;
  const bool unread = read(descriptor, &byte, 1) < 0;
  const int error = errno;
  close(descriptor);
  if (unread) return std::strerror(error);
  return "it could not be read to its end";
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file, Console console,
                                 const std::function<bool(const Preferences&)>& isReadable)
    : file_(std::move(file)), console_(std::move(console)) {
  std::error_code failed;
  if (!std::filesystem::exists(file_, failed) && !failed) return;

  const auto text = readFile(file_);
  if (!text) {
    // Nothing is known of what it holds, so it is neither set aside nor written over.
    kept_ = true;
    console_.log(
        fmt::format("{} cannot be read ({}); it is left as it is, and this run keeps to the defaults",
                    file_.string(), whyUnreadable(file_)));
    return;
  }
  const Value stored = parseJson(*text);
  values_ = stored.map();
  if (!stored.isMap() || (isReadable && !isReadable(*this))) {
    values_ = {};
    setAside();
  }
}

std::string FilePreferences::get(std::string_view key, std::string_view fallback) const {
  return values_[key].text(fallback);
}

void FilePreferences::save(std::string_view key, std::string_view value) {
  if (values_[key] == Value(value)) return;
  values_.put(key, value);
  if (kept_) return;
  if (!writeFile(file_, toJson(values_))) console_.log(fmt::format("cannot write {}", file_.string()));
}

void FilePreferences::setAside() {
  try {
    const auto aside = localapi::setAside(file_);
    console_.log(fmt::format("{} cannot be read; it was set aside as {}", file_.string(), aside.string()));
  } catch (const std::filesystem::filesystem_error& error) {
    console_.log(fmt::format("{} cannot be read, nor set aside: {}", file_.string(), error.what()));
  }
}

}  // namespace vexa::desktop
