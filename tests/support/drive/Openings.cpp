#include "support/drive/Openings.h"

#include "pages/catalog/Pages.h"

namespace vexa::test {

std::vector<std::string> allPageFiles() {
  Registry registry;
  registerPages(registry);
  std::vector<std::string> pages;
  for (const auto& [folder, package] : registry.packages) {
    for (const auto& [file, entry] : package.files) pages.push_back(PageName{folder, file}.toString());
  }
  return pages;
}

Opening openingOf(const std::string& pageFile, HeadlessApp&) {
  return {pageFile};
}

}  // namespace vexa::test
