/*
 * Turns the arguments into Flags, or into an exit status when there is nothing to run. Parsing and
 * reading the settings file share one try block, so a fault in either ends as one line on standard
 * error and status 2.
 */
#include "desktop/app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "desktop/services/Disk.h"
#include "host/runtime/Console.h"

namespace vexa::desktop {
namespace {

constexpr int kBadUsage = 2;

// Both an unreadable file and bad JSON values leave here as one exception that names the file.
Settings readSettings(const std::string& file) {
  try {
    const auto text = readFile(file);
    if (!text) throw std::invalid_argument("cannot be read");
    return Settings::fromJson(*text);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(fmt::format("settings file {}: {}", file, error.what()));
  }
}

}  // namespace

std::variant<Flags, int> readCommandLine(const Program& program, int argc, char** argv) {
  std::string device = "ios";
  std::string data;
  std::string settings;
  CLI::App parser(program.purpose, program.name);
  parser.add_option("--device", device, "The phone: ios (the default, 375 x 812) or android (360 x 780)")
      ->check(CLI::IsMember({"ios", "android"}))
      ->option_text("ios|android");
  parser
      .add_option("--data", data,
                  "The folder for preferences, session, media and the local API's database; default: " +
                      program.defaultDataFolder)
      ->option_text("DIR");
  const auto* settingsFlag =
      parser.add_option("--settings", settings, "A JSON file of deployment values, such as \"apiBaseUrl\"")
          ->option_text("FILE");

  try {
    parser.parse(argc, argv);
    // The option converts to true only when it was given; without it the settings stay at their
    // defaults.
    return Flags{device == "ios" ? Device::ios() : Device::android(),
                 *settingsFlag ? readSettings(settings) : Settings(), data};
  } catch (const CLI::Success& help) {
    // Help arrives as an exception too, so this handler must stand before the general one, which
    // would report it as an error.
    return parser.exit(help);
  } catch (const std::exception& error) {
    writeToStandardError(fmt::format("{}: {}", program.name, error.what()));
    return kBadUsage;
  }
}

}  // namespace vexa::desktop
