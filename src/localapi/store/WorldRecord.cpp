/*
 * Keeps one line about a world file beside it and later holds the file against that line.
 * recordTheWorld writes it, forgetTheWorld puts a single word in its place, and judgeTheWorld
 * compares what readRecord gives with the file as it is now. The record on disk is the only state
 * that they share.
 */
#include "localapi/store/WorldRecord.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "localapi/store/ReplaceFile.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kClosed = "closed", kOpen = "open", kUnknown = "unknown";

int64_t nanoseconds(const timespec& time) {
  return int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::optional<struct stat> statusOf(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return status;
}

bool hasAJournal(const fs::path& world) {
  std::error_code failed;
  const auto wal = fs::path(world.string() + "-wal");
  // An empty -wal counts as no journal. If its size cannot be read, file_size gives the largest
  // number, and so a journal is assumed.
  return fs::exists(wal, failed) && fs::file_size(wal, failed) > 0;
}

}  // namespace

fs::path recordOf(const fs::path& world) {
  return world.string() + ".state";
}

std::optional<Recorded> readRecord(const fs::path& world) {
  const auto record = recordOf(world);
  std::error_code failed;
  if (!fs::is_regular_file(record, failed) || fs::file_size(record, failed) > 512) return {};
  std::ifstream stream(record);
  std::string state;
  Recorded recorded;
  // The lone word that forgetTheWorld writes fails here, as no numbers follow it.
  if (!(stream >> state >> recorded.size >> recorded.modified >> recorded.changed >> recorded.inode))
    return {};
  std::string rest;
  if (stream >> rest) return {};
  if (state != kClosed && state != kOpen) return {};
  recorded.closed = state == kClosed;
  return recorded;
}

bool recordTheWorld(const fs::path& world, bool closed, bool stamped) {
  // A write by anyone takes the system's time, whose nanoseconds are never this.
  if (const auto status = statusOf(world); status && stamped) {
    std::random_device random;
    // The access time and the seconds stay; only the fraction of the second changes.
    const timespec times[2] = {{0, UTIME_OMIT},
                               {status->st_mtim.tv_sec, static_cast<long>(random() % 1'000'000'000)}};
    ::utimensat(AT_FDCWD, world.c_str(), times, 0);
  }
  // Read again, because utimensat has just changed both times that are recorded.
  const auto status = statusOf(world);
  if (!status) return forgetTheWorld(world);
  const auto content =
      fmt::format("{} {} {} {} {}\n", closed ? kClosed : kOpen, status->st_size, nanoseconds(status->st_mtim),
                  nanoseconds(status->st_ctim), status->st_ino);
  return !replaceFile(recordOf(world), content);
}

bool forgetTheWorld(const fs::path& world) {
  if (!replaceFile(recordOf(world), fmt::format("{}\n", kUnknown))) return true;
  std::error_code failed;
  // No record serves as well as an unknown one: readRecord gives nothing for either.
  fs::remove(recordOf(world), failed);
  return !fs::exists(fs::symlink_status(recordOf(world), failed));
}

Start judgeTheWorld(const fs::path& world) {
  const auto recorded = readRecord(world);
  const auto status = statusOf(world);
  if (!recorded || !status) return {};
  const bool journal = hasAJournal(world);
  // The file as the app left it, and so the journal, if any, its own.
  const bool same =
      uintmax_t(status->st_size) == recorded->size && nanoseconds(status->st_mtim) == recorded->modified;
  if (!same) return {.strayJournal = journal && !recorded->closed};
  // A copy put back with its old modification time can match in size and time, but not in its
  // status change, so it is checked again.
  return {.whole = recorded->closed && !journal && nanoseconds(status->st_ctim) == recorded->changed &&
                   status->st_ino == recorded->inode};
}

}  // namespace vexa::localapi
