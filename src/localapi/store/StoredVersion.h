#pragma once

#include <filesystem>
#include <optional>

#include "localapi/store/Schema.h"

namespace vexa::localapi {

// The user_version of the world in `file` as SQLite would read it, its -wal included, read without opening
// either, so that both stay as they are; nothing for a file that is not a database.
std::optional<int> storedVersion(const std::filesystem::path& file);

// Throws, naming the file, for a world of a version that this app does not know: a later one than `known`,
// or a negative one, which no version of it writes.
void refuseAnUnknownVersion(const std::filesystem::path& file, int version, int known = kSchemaVersion);

}  // namespace vexa::localapi
