/*
 * Turns the addresses that pages give into real paths, and refuses those that resolve outside the
 * permitted folders. Reading, removing and the media check all pass through `below`, which
 * resolves links first and compares afterwards. Its folder must already be resolved, which the
 * constructor sees to.
 */
#include "desktop/services/AppFiles.h"

#include <QUuid>
#include <algorithm>

#include "desktop/services/Background.h"
#include "desktop/services/Disk.h"
#include "localapi/store/Folders.h"
#include "localapi/store/ReplaceFile.h"

namespace vexa::desktop {
namespace {

namespace fs = std::filesystem;

// `path` with its links and dots resolved, if it then lies below `folder`.
std::optional<fs::path> below(const fs::path& folder, const fs::path& path) {
  if (!path.is_absolute() || path.native().find('\0') != std::string::npos) return std::nullopt;
  std::error_code error;
  // Twice: the dots after a folder that does not exist are dropped without following the links behind them.
  const auto real = fs::weakly_canonical(fs::weakly_canonical(path, error), error);
  // Compares whole path components, so /r/media2/x is not below /r/media, though its text begins
  // alike. When `rest` is at the end, the path is the folder itself, which is refused too.
  const auto [unmatched, rest] = std::ranges::mismatch(folder, real);
  if (error || unmatched != folder.end() || rest == real.end()) return std::nullopt;
  return real;
}

// A name that newMediaPath gives: a UUID's digits, then the extension.
bool isMediaName(std::string_view name) {
  constexpr size_t kDigits = 32;
  return name.size() > kDigits && name[kDigits] == '.' &&
         name.substr(0, kDigits).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<fs::path> ifFile(const std::optional<fs::path>& path) {
  std::error_code ignored;
  return path && fs::is_regular_file(*path, ignored) ? path : std::nullopt;
}

}  // namespace

AppFiles::AppFiles(Background& background, const Path& root, const Path& assets)
    : background_(background), assets_(fs::weakly_canonical(assets)) {
  localapi::makeFolder(root / "media", localapi::Privacy::None);
  // `canonical` fails for a path that does not exist, so the folders are made first.
  root_ = fs::canonical(root);
  media_ = root_ / "media";
  localapi::removeLeftDrafts(media_, isMediaName);
}

bool AppFiles::isMedia(const std::string& path) const {
  return ifFile(below(media_, path)).has_value();
}

void AppFiles::read(const std::string& path, std::function<void(const std::optional<std::string>&)> done) {
  // The path is resolved here, on the caller's thread, so the worker gets a finished path and
  // never touches this object. A refused path still reaches `done` later, with nothing.
  background_.run([file = find(path)] { return file ? readFile(*file) : std::nullopt; }, std::move(done));
}

void AppFiles::remove(const std::string& path) {
  std::error_code ignored;
  if (const auto file = ifFile(confine(path))) fs::remove(*file, ignored);
}

std::optional<AppFiles::Path> AppFiles::find(std::string_view address) const {
  if (!address.starts_with(kAssetScheme)) return ifFile(confine(address));
  return ifFile(below(assets_, assets_ / address.substr(kAssetScheme.size())));
}

std::optional<AppFiles::Path> AppFiles::confine(std::string_view path) const {
  return below(root_, path);
}

std::string AppFiles::newMediaPath(std::string_view extension) const {
  // Id128 gives 32 hex digits without dashes, the form that isMediaName expects; `concat` adds the
  // extension without a separator.
  return (media_ / QUuid::createUuid().toString(QUuid::Id128).toStdString()).concat(extension).string();
}

}  // namespace vexa::desktop
