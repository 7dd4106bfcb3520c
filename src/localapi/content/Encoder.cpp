#include "localapi/content/Encoder.h"

#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "localapi/art/Drawing.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

constexpr auto kLongestSeconds = "15";
// Without this list an upload could pose as a playlist and make ffmpeg read other files.
constexpr auto kSoundFormats = "wav,mov,ogg,flac,mp3";
// Three soft notes a second, stepping through a pentatonic scale.
constexpr auto kTune = "0.12*sin(2*PI*t*330*pow(2,floor(mod(floor(t*3)*2,5)*2.4)/12))*pow(sin(PI*t*3),2)";

bool succeeds(Arguments command) {
  std::vector<char*> argv;
  for (auto& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // The child gets none of the app's sockets, and leaves its standard output alone.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error) return false;

  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status == 0;
}

Arguments soundArguments(const ClipRecipe& recipe) {
  Arguments arguments;
  if (!recipe.sound.empty())
    arguments = {"-format_whitelist", kSoundFormats, "-i", recipe.sound};
  else if (recipe.tuneSeconds > 0)
    arguments = {"-f", "lavfi", "-i", fmt::format("aevalsrc='{}':d={}", kTune, recipe.tuneSeconds)};
  else
    return {};
  arguments.insert(arguments.end(), {"-map", "0:v", "-map", "1:a:0", "-vf",
                                     fmt::format("loop=-1:size={}", recipe.frames.size()), "-c:a", "aac",
                                     "-shortest", "-fflags", "+shortest", "-max_interleave_delta", "100M"});
  return arguments;
}

}  // namespace

bool encodeClip(const ClipRecipe& recipe, const fs::path& target) {
  fs::create_directories(target.parent_path());
  const auto frames = fs::path(target).replace_extension("frames");
  const auto unfinished = fs::path(target).replace_extension("part");
  {
    std::ofstream out(frames, std::ios::binary);
    for (const auto& frame : recipe.frames) out << encode(frame, "jpg");
  }

  Arguments command{"ffmpeg", "-nostdin",   "-loglevel",
                    "error",  "-y",         "-f",
                    "mjpeg",  "-framerate", std::to_string(kFramesPerSecond),
                    "-i",     frames};
  std::ranges::copy(soundArguments(recipe), std::back_inserter(command));
  command.insert(command.end(),
                 {"-t", kLongestSeconds, "-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency",
                  "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-f", "mp4", unfinished});
  const bool made = succeeds(std::move(command));
  if (made) fs::rename(unfinished, target);
  fs::remove(unfinished);
  fs::remove(frames);
  return made;
}

}  // namespace vexa::localapi
