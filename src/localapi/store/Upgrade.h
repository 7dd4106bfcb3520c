#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "localapi/store/Schema.h"

namespace SQLite {
class Database;
}

namespace vexa::localapi {

// What a world of the app is: the statements that make one, the version that it carries, and the steps that
// bring an earlier one up to it.
struct Shape {
  const char* schema = kSchema;
  int version = kSchemaVersion;
  std::span<const Step> steps = kSteps;
};

// Whether a world's pages are checked before it is brought up to date: only one that may be damaged needs it.
enum class Pages { Checked, Trusted };

// Makes the world in `file` one that the app can use, in place: indexes with damaged pages are rebuilt,
// the steps of the versions after the world's run, and what it lacks of the schema is added as the schema
// makes it, with its rows kept. Names are compared as SQLite compares them, and a column whose name differs
// only in case takes the schema's. What it mended that a person may want to know goes to `log`. Gives why
// the world cannot be the app's, and nothing when it is now or holds nothing at all; a world that cannot
// be changed is left as it was. Throws for a version that this app does not know.
std::optional<std::string> bringUpToDate(const std::filesystem::path& file, SQLite::Database& world,
                                         const std::function<void(std::string_view line)>& log,
                                         const Shape& shape = {}, Pages pages = Pages::Checked);

}  // namespace vexa::localapi
