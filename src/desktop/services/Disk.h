#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::desktop {

// Nothing for what is not a readable file, or one that fails as it is read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a crash leaves the old content or the new; only its owner may read
// it. Makes the folders above it.
bool writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace vexa::desktop
