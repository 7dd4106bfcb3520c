#include "desktop/services/FilePreferences.h"

#include <fmt/format.h>

#include "desktop/services/Disk.h"
#include "host/value/Json.h"
#include "localapi/store/SetAside.h"

namespace vexa::desktop {

FilePreferences::FilePreferences(std::filesystem::path file, Console console,
                                 const std::function<bool(const Preferences&)>& isReadable)
    : file_(std::move(file)), console_(std::move(console)) {
  if (!std::filesystem::exists(file_)) return;

  const Value stored = parseJson(readFile(file_).value_or(""));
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
