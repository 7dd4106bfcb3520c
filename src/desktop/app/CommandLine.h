#pragma once

#include <filesystem>
#include <variant>

#include "host/services/Device.h"
#include "host/services/Settings.h"

namespace vexa::desktop {

// The flags that `vexa` and `vexa-drive` share.
struct Flags {
  Device device;
  Settings settings;
  // Empty when it is not given.
  std::filesystem::path dataFolder;
};

struct Program {
  std::string name;
  std::string purpose;
  std::string defaultDataFolder;
};

// The flags, or the exit status of a program that has nothing more to do: 0 after its help, 2 after one line
// on standard error about a bad flag or settings file.
std::variant<Flags, int> readCommandLine(const Program& program, int argc, char** argv);

}  // namespace vexa::desktop
