/*
 * Picks a free name beside a file and renames the file and its companions to it. setAside takes
 * the name from asideName, so the two agree only while nobody adds a file of that name in between.
 */
#include "localapi/store/SetAside.h"

#include <fmt/format.h>

namespace vexa::localapi {

namespace fs = std::filesystem;

fs::path asideName(const fs::path& file, std::initializer_list<std::string_view> companions,
                   std::string_view mark) {
  const auto taken = [&](const fs::path& aside) {
    // symlink_status does not follow links, so a dangling link also counts as taken.
    if (fs::exists(fs::symlink_status(aside))) return true;
    for (const auto companion : companions) {
      // A companion's name must be free as well, since rename would replace a file there.
      if (fs::exists(fs::symlink_status(aside.string() + std::string(companion)))) return true;
    }
    return false;
  };
  auto aside = fs::path(file.string() + std::string(mark));
  for (int number = 2; taken(aside); ++number) aside = fmt::format("{}{}-{}", file.string(), mark, number);
  return aside;
}

fs::path setAside(const fs::path& file, std::initializer_list<std::string_view> companions,
                  std::string_view mark) {
  const auto aside = asideName(file, companions, mark);

  // The companions first: one left behind, such as a journal, would be taken for the new file's own.
  for (const auto companion : companions) {
    const auto path = file.string() + std::string(companion);
    if (fs::exists(fs::symlink_status(path))) fs::rename(path, aside.string() + std::string(companion));
  }
  fs::rename(file, aside);
  return aside;
}

}  // namespace vexa::localapi
