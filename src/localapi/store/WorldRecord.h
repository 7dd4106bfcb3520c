#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace vexa::localapi {

// What the app wrote down of the world file as it last left it, beside it as NAME.state: its size and times,
// and whether the app had closed it, leaving no journal. Between, the file changes only as a checkpoint
// writes the journal into it, and the record is forgotten before each and written again after, so that it
// never describes a file that the app is changing.
struct Recorded {
  bool closed = false;
  uintmax_t size = 0;
  // Nanoseconds since 1970; the status change counts only for a file that the app closed.
  int64_t modified = 0, changed = 0;
  uint64_t inode = 0;
};

// Where the record of the world in `world` is kept.
std::filesystem::path recordOf(const std::filesystem::path& world);

// The record of the world in `world`; nothing when there is none, or it cannot be read or is damaged.
std::optional<Recorded> readRecord(const std::filesystem::path& world);

// Writes down the world as it is now, first giving its time of change a part of its own that a later change
// by anyone would not have, when `stamped`: only once its record is forgotten, since a record that no longer
// matches its world is taken for one of a world replaced since. Gives whether it was written down.
bool recordTheWorld(const std::filesystem::path& world, bool closed, bool stamped = true);

// Marks the world as not known, before it is changed; gives whether the record now says so.
bool forgetTheWorld(const std::filesystem::path& world);

// What a start may take for granted of the world, from its record.
struct Start {
  // Neither changed since the app closed it nor left with a journal: its pages need no check.
  bool whole = false;
  // The journal beside it was left by the app on a world that has since been replaced, as a restored
  // backup is: replaying it would write another file's pages into this one.
  bool strayJournal = false;
};
Start judgeTheWorld(const std::filesystem::path& world);

}  // namespace vexa::localapi
