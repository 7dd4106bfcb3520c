#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace vexa::localapi {

// Checks the pages of the world in `file` and mends it where only indexes are damaged, saying so to `log`.
// Gives the damage that is left, and nothing when the world is whole now.
std::optional<std::string> mendDamage(const std::filesystem::path& file, SQLite::Database& world,
                                      const std::function<void(std::string_view line)>& log);

}  // namespace vexa::localapi
