#pragma once

#include <filesystem>

namespace vexa::localapi {

// The folders that the app keeps its files in, and the files beside the world. Each throws
// std::runtime_error with a line that names the folder or file and what is wrong with it.

enum class Privacy {
  // As the system makes it.
  None,
  // Only a folder made here is its owner's alone; one that was there stays as it is.
  WhenMade,
  // The folder is its owner's alone, also when it was there.
  Always,
};

// Makes the folder, with those above it, where it is missing.
void makeFolder(const std::filesystem::path& folder, Privacy privacy);

// The journal and the shared index that SQLite keeps beside the world (`-wal`, `-shm`) need not be there,
// but where they are they must be files that may be read and written, or the world cannot be opened.
void checkBesideTheWorld(const std::filesystem::path& world);

}  // namespace vexa::localapi
