#include "localapi/store/ReplaceFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

constexpr std::string_view kDraftEnd = ".new";

// A name beside the file for its next content, which no other write of this process takes: "FILE.PID-N.new".
std::string draftName(const fs::path& file) {
  static std::atomic<unsigned> drafts;
  return fmt::format("{}.{}-{}{}", file.string(), getpid(), drafts++, kDraftEnd);
}

// The name of the file whose draft a name is; nothing for a name of another kind.
std::optional<std::string_view> draftOf(std::string_view name) {
  if (!name.ends_with(kDraftEnd)) return {};
  name.remove_suffix(kDraftEnd.size());
  const auto dash = name.rfind('-');
  const auto dot = name.rfind('.', dash);
  if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) return {};
  const auto isNumber = [](std::string_view digits) {
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!isNumber(name.substr(dot + 1, dash - dot - 1)) || !isNumber(name.substr(dash + 1))) return {};
  return name.substr(0, dot);
}

// The content written whole and made durable; why not, when it cannot be.
std::optional<std::string> writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const auto written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return std::strerror(errno);
    content.remove_prefix(written);
  }
  // Some file systems say only here that the content has no room.
  if (fchmod(descriptor, kOwnerOnly) != 0 || fsync(descriptor) != 0) return std::strerror(errno);
  return {};
}

// Gives the draft the file's name, and makes that change of the folder durable too: until then a power cut
// may bring the old file back.
std::optional<std::string> takeName(const fs::path& draft, const fs::path& file) {
  if (rename(draft.c_str(), file.c_str()) != 0) return std::strerror(errno);
  const auto folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::optional<std::string> failure;
  if (descriptor < 0 || fsync(descriptor) != 0) failure = std::strerror(errno);
  if (descriptor >= 0) close(descriptor);
  return failure;
}

// Gives an unnamed file its draft name, until one is free.
std::optional<std::string> name(int descriptor, const fs::path& file, std::string& draft) {
  const auto opened = fmt::format("/proc/self/fd/{}", descriptor);
  do {
    draft = draftName(file);
    if (linkat(AT_FDCWD, opened.c_str(), AT_FDCWD, draft.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
  } while (errno == EEXIST);
  draft.clear();
  return std::strerror(errno);
}

}  // namespace

std::optional<std::string> replaceFile(const fs::path& link, std::string_view content) {
  // A link stays, and what it leads to is replaced, also where that is not there yet: its owner may keep the
  // file elsewhere.
  std::error_code failed;
  auto file = link;
  if (fs::is_symlink(fs::symlink_status(link, failed))) {
    file = fs::weakly_canonical(link.parent_path() / fs::read_symlink(link, failed), failed);
    if (failed) return failed.message();
  }
  const auto status = fs::status(file, failed);
  if (fs::exists(status) && !fs::is_regular_file(status)) return "not a regular file";
  const auto folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  // Where the file system allows it, the draft has no name until it is whole, so that a crash while it is
  // written leaves nothing behind.
  std::string draft;
  int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kOwnerOnly);
  if (descriptor < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
    do {
      draft = draftName(file);
      descriptor = open(draft.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, kOwnerOnly);
    } while (descriptor < 0 && errno == EEXIST);
  }
  if (descriptor < 0) return std::strerror(errno);

  auto failure = writeAll(descriptor, content);
  if (!failure && draft.empty()) failure = name(descriptor, file, draft);
  if (close(descriptor) != 0 && errno != EINTR && !failure) failure = std::strerror(errno);
  if (!failure) {
    failure = takeName(draft, file);
    // The draft has the file's name now, whether or not the folder could be synced.
    if (failure && !fs::exists(draft, failed)) return failure;
  }
  if (failure && !draft.empty()) unlink(draft.c_str());
  return failure;
}

std::optional<std::string> putInPlace(const fs::path& draft, const fs::path& file) {
  const int descriptor = open(draft.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::strerror(errno);
  auto failure = writeAll(descriptor, {});
  close(descriptor);
  return failure ? failure : takeName(draft, file);
}

void removeLeftDrafts(const fs::path& folder, const std::function<bool(std::string_view name)>& isOwn) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const auto name = entry->path().filename().string();
    const auto file = draftOf(name);
    std::error_code ignored;
    if (file && isOwn(*file) && entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
  }
}

}  // namespace vexa::localapi
