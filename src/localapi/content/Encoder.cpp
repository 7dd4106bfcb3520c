#include "localapi/content/Encoder.h"

#include <QStandardPaths>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "localapi/art/Drawing.h"
#include "localapi/store/ReplaceFile.h"

namespace vexa::localapi {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// Beside a clip while it is made: its frames, then what ffmpeg has written of it.
constexpr auto kFramesExtension = ".frames";
constexpr auto kUnfinishedExtension = ".part";

constexpr auto kLongestSeconds = "15";
// Without this list an upload could pose as a playlist and make ffmpeg read other files.
constexpr auto kSoundFormats = "wav,mov,ogg,flac,mp3";
// Three soft notes a second, stepping through a pentatonic scale.
constexpr auto kTune = "0.12*sin(2*PI*t*330*pow(2,floor(mod(floor(t*3)*2,5)*2.4)/12))*pow(sin(PI*t*3),2)";

// The child ends with the app, even with one that is killed, gets none of its sockets, and leaves its
// standard output alone.
bool succeeds(Arguments command) {
  const auto program = QStandardPaths::findExecutable(QString::fromStdString(command[0])).toStdString();
  if (program.empty()) return false;
  std::vector<char*> argv;
  for (auto& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return false;
  // Between fork and exec, the child of a threaded process may only make plain system calls.
  const pid_t app = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // The signal comes when the thread that forked ends, and that thread waits for the child. The app may
    // have ended before the signal was asked for.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != app || dup2(nowhere, STDOUT_FILENO) < 0)
      _exit(127);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execve(program.c_str(), argv.data(), environ);
    _exit(127);
  }
  close(nowhere);
  if (child < 0) return false;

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
  const auto frames = fs::path(target).replace_extension(kFramesExtension);
  const auto unfinished = fs::path(target).replace_extension(kUnfinishedExtension);
  {
    // Frames cut short, as on a full disk, would make a clip that seems whole.
    std::ofstream out(frames, std::ios::binary);
    for (const auto& frame : recipe.frames) out << encode(frame, "jpg");
    out.close();
    if (!out) {
      fs::remove(frames);
      return false;
    }
  }

  Arguments command{"ffmpeg", "-nostdin",   "-loglevel",
                    "error",  "-y",         "-f",
                    "mjpeg",  "-framerate", std::to_string(kFramesPerSecond),
                    "-i",     frames};
  std::ranges::copy(soundArguments(recipe), std::back_inserter(command));
  command.insert(command.end(),
                 {"-t", kLongestSeconds, "-c:v", "libx264", "-preset", "ultrafast", "-tune", "zerolatency",
                  "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-f", "mp4", unfinished});
  const bool made = succeeds(std::move(command)) && !putInPlace(unfinished, target);
  fs::remove(unfinished);
  fs::remove(frames);
  return made;
}

bool isWholeClip(const fs::path& file) {
  // An MP4 file is a row of boxes, each beginning with its size and its type, that fill the file to its end:
  // one cut short, or one of zeros where a power cut left the name without the content, does not.
  std::ifstream in(file, std::ios::binary);
  std::error_code failed;
  const auto size = fs::file_size(file, failed);
  if (!in || failed) return false;
  bool hasMovie = false;
  bool hasData = false;
  for (uint64_t at = 0; at < size;) {
    unsigned char head[16];
    if (!in.seekg(static_cast<std::streamoff>(at)) || !in.read(reinterpret_cast<char*>(head), 8))
      return false;
    uint64_t length = 0;
    for (int i = 0; i < 4; ++i) length = length << 8 | head[i];
    if (length == 1) {
      if (!in.read(reinterpret_cast<char*>(head + 8), 8)) return false;
      length = 0;
      for (int i = 8; i < 16; ++i) length = length << 8 | head[i];
    }
    const std::string_view type(reinterpret_cast<const char*>(head + 4), 4);
    if (at == 0 && type != "ftyp") return false;
    if (length == 0) length = size - at;
    if (length < 8 || length > size - at) return false;
    hasMovie |= type == "moov";
    hasData |= type == "mdat";
    at += length;
  }
  return hasMovie && hasData;
}

void removeUnfinishedClips(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const auto extension = entry->path().extension();
    std::error_code ignored;
    if (extension == kFramesExtension || extension == kUnfinishedExtension)
      fs::remove(entry->path(), ignored);
  }
}

}  // namespace vexa::localapi
