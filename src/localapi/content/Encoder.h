#pragma once

#include <filesystem>

#include "localapi/art/Frames.h"

namespace vexa::localapi {

// The frames repeat for as long as there is sound; without any they play once.
struct ClipRecipe {
  Frames frames;
  // A recording; the clip ends with it, after 15 seconds at the latest.
  std::filesystem::path sound;
  // In place of a recording, a hummed tune of this length.
  double tuneSeconds = 0;
};

// Has ffmpeg write an H.264 file, which appears only once it is whole and durable, as replaceFile's files do.
// False when that fails.
bool encodeClip(const ClipRecipe& recipe, const std::filesystem::path& target);
// Whether the file is a whole MP4 file, as far as its outline shows.
bool isWholeClip(const std::filesystem::path& file);
// Removes what was left in the folder of encodings that never ended.
void removeUnfinishedClips(const std::filesystem::path& folder);

}  // namespace vexa::localapi
