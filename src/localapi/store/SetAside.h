#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace vexa::localapi {

// Moves a file that cannot be read out of the way, beside it: NAME.corrupt, or NAME.corrupt-2 and so on when
// an earlier one is there, so that no set-aside file is ever replaced. Each companion is a suffix of a file
// that belongs with it, such as a database's "-wal"; those that exist move first, to the same name with that
// suffix. A `mark` other than ".corrupt" says why it was moved. Gives the new path; throws
// std::filesystem::filesystem_error when the file cannot be moved.
std::filesystem::path setAside(const std::filesystem::path& file,
                               std::initializer_list<std::string_view> companions = {},
                               std::string_view mark = ".corrupt");

// The name that setAside would give the file.
std::filesystem::path asideName(const std::filesystem::path& file,
                                std::initializer_list<std::string_view> companions = {},
                                std::string_view mark = ".corrupt");

}  // namespace vexa::localapi
