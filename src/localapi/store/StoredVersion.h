#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "localapi/store/Schema.h"

namespace vexa::localapi {

// The user_version of the world in `file` as SQLite would read it, its -wal included, read without opening
// either, so that both stay as they are; nothing for a file that is not a database.
std::optional<int> storedVersion(const std::filesystem::path& file);

// The pages of those numbers of the database in `file` as SQLite would read them, its -wal included, read
// without opening either; none beyond the file's end.
std::map<uint32_t, std::string> storedPages(const std::filesystem::path& file,
                                            const std::set<uint32_t>& numbers);

// Throws, naming the file, for a world of a version that this app does not know: a later one than `known`,
// or a negative one, which no version of it writes.
void refuseAnUnknownVersion(const std::filesystem::path& file, int version, int known = kSchemaVersion);

}  // namespace vexa::localapi
