#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::desktop {

// Nothing for what is not a readable file, or one that fails as it is read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// What one of the app's own small files holds, or why it was not read. Only a regular file (or a link to one)
// of at most kMostStoredBytes is read: a pipe or a device is not even opened, so that it neither holds the
// reader up nor floods it.
struct StoredFile {
  static constexpr size_t kMostStoredBytes = size_t{4} << 20;

  std::optional<std::string> content;
  // Why there is no content, in a few words.
  std::string problem;
};
StoredFile readStoredFile(const std::filesystem::path& path);

// Replaces the file in one step, so that a crash or a failed write leaves the old content; only its owner may
// read it. Makes the folders above it.
bool writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace vexa::desktop
