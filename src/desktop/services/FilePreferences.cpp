/*
 * Loads the whole file into `values_` once, answers every read from there, and writes the whole
 * map back when a value changes. The constructor decides which of three states the store begins
 * in: filled, empty, or empty with writing turned off.
 */
#include "desktop/services/FilePreferences.h"

#include <fmt/format.h>

#include "desktop/services/Disk.h"
#include "host/value/Json.h"
#include "localapi/store/ReplaceFile.h"
#include "localapi/store/SetAside.h"

namespace vexa::desktop {

FilePreferences::FilePreferences(std::filesystem::path file, Console console,
                                 const std::function<bool(const Preferences&)>& isReadable)
    : file_(std::move(file)), console_(std::move(console)) {
  std::error_code failed;
  // Only a file known to be missing ends here. If the check itself fails, the read below goes on
  // to find the reason for the message.
  if (!std::filesystem::exists(file_, failed) && !failed) return;

  const auto stored = readStoredFile(file_);
  if (!stored.content) {
    // Nothing is known of what it holds, so it is neither set aside nor written over.
    kept_ = true;
    console_.log(
        fmt::format("{} cannot be read ({}); it is left as it is, and this run keeps to the defaults",
                    file_.string(), stored.problem));
    return;
  }
  const Value values = parseJson(*stored.content);
  // Filled before the check, because isReadable gets this very object and reads the texts through
  // it.
  values_ = values.map();
  if (!values.isMap() || (isReadable && !isReadable(*this))) {
    values_ = {};
    setAside();
  }
}

std::string FilePreferences::get(std::string_view key, std::string_view fallback) const {
  return values_[key].text(fallback);
}

void FilePreferences::save(std::string_view key, std::string_view value) {
  // An unchanged value costs no write.
  if (values_[key] == Value(value)) return;
  values_.put(key, value);
  // Comes after the put, so this run sees the change even when the file must stay untouched.
  if (kept_) return;
  if (const auto failure = localapi::replaceFile(file_, toJson(values_))) {
    constexpr auto kLine =
        "{} cannot be written ({}); it keeps what it held, and this run goes on with the change";
    console_.log(fmt::format(kLine, file_.string(), *failure));
  }
}

void FilePreferences::setAside() {
  // A failure here is only logged, so the constructor still completes, with an empty store.
  try {
    const auto aside = localapi::setAside(file_);
    console_.log(fmt::format("{} cannot be read; it was set aside as {}", file_.string(), aside.string()));
  } catch (const std::filesystem::filesystem_error& error) {
    console_.log(fmt::format("{} cannot be read, nor set aside: {}", file_.string(), error.what()));
  }
}

}  // namespace vexa::desktop
